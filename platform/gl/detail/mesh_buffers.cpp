/*
 * Turns meshes into vertex arrays and keeps them in a map keyed by the mesh's address, with a weak
 * pointer in the entry so that the cache does not keep a mesh alive. get() uploads when an entry
 * is new or out of date and otherwise only binds; collect() and the destructor give the GPU
 * objects back through release(). All of this needs the OpenGL context to be current.
 */
#include "platform/gl/detail/mesh_buffers.hpp"

#include <epoxy/gl.h>

#include <cstdint>

namespace plat::detail {

MeshBuffers::~MeshBuffers() {
  for (auto& [mesh, entry] : entries_) release(entry);
}

// The mesh must not be null. The returned reference stays valid while other meshes are added, but
// not past a collect() that drops this one.
const MeshBuffers::Entry& MeshBuffers::get(const std::shared_ptr<const Mesh>& mesh) {
  Entry& entry = entries_[mesh.get()];
  // A mesh at the address of a freed one has no live owner in the old entry.
  const bool stale = entry.vertexArray == 0 || entry.mesh.lock() != mesh || entry.version != mesh->version();
  if (stale) {
    entry.mesh = mesh;
    entry.version = mesh->version();
    upload(*mesh, entry);
  } else {
    glBindVertexArray(entry.vertexArray);
  }
  return entry;
}

void MeshBuffers::collect() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired()) {
      release(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void MeshBuffers::upload(const Mesh& mesh, Entry& entry) {
  if (entry.vertexArray == 0) {
    glGenVertexArrays(1, &entry.vertexArray);
    glGenBuffers(1, &entry.vertices);
    glGenBuffers(1, &entry.indices);
  }
  const auto& positions = mesh.vertices();
  const auto& uv = mesh.uv();
  std::vector<float> interleaved;
  interleaved.reserve(positions.size() * 5);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const Vector2 t = uv.empty() ? Vector2{} : uv[i];
    interleaved.insert(interleaved.end(), {positions[i].x, positions[i].y, positions[i].z, t.x, t.y});
  }
  std::vector<std::uint32_t> indices;
  entry.subMeshes.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const std::vector<int>& triangles = mesh.getTriangles(s);
    // The range starts at the number of indices gathered so far: submeshes of 6 and 3 indices get
    // {0, 6} and {6, 3}.
    entry.subMeshes.push_back({static_cast<int>(indices.size()), static_cast<int>(triangles.size())});
    indices.insert(indices.end(), triangles.begin(), triangles.end());
  }

  glBindVertexArray(entry.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
  const GLenum usage = mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
               interleaved.data(), usage);
  // The index buffer's binding is stored in the vertex array, so that array must already be bound
  // here.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), usage);
  // Five floats make 20 bytes per vertex, with the UV at byte 12, after the position.
  constexpr GLsizei stride = 5 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
}

void MeshBuffers::release(Entry& entry) {
  glDeleteVertexArrays(1, &entry.vertexArray);
  glDeleteBuffers(1, &entry.vertices);
  glDeleteBuffers(1, &entry.indices);
  entry = Entry{};
}

}  // namespace plat::detail

#pragma once
// The GLSL of the scene renderer (OpenGL 3.3 core).

namespace plat::detail {

// Lit surfaces, flat shaded: the face normal comes from the screen-space
// derivatives of the world position, turned towards the eye, so every
// triangle is one shade whatever normals the mesh carries.
inline constexpr const char* kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kSurfaceFragment = R"(#version 330 core
in vec3 vWorld;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
// xyz: the eye's position (w = 1) or the direction towards the viewer (w = 0).
uniform vec4 uEye;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
  vec3 normal = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
  vec3 toEye = uEye.xyz - vWorld * uEye.w;
  if (dot(normal, toEye) < 0.0) normal = -normal;
  vec4 base = uColor * texture(uTexture, vUv);
  float diffuse = max(dot(normal, -uLightDirection), 0.0);
  fragColor = vec4(base.rgb * (uAmbient + uLightColor * diffuse), base.a);
}
)";

// Unlit coloured vertices: line ribbons, particles, debug lines.
inline constexpr const char* kColourVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kColourFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace plat::detail

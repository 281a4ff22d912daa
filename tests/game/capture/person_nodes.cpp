/*
 * Builds the JSON scene nodes of one test person and its ragdoll, ready to be appended to a
 * level's node list. The person always gets an entity, an animator and a link to the ragdoll, and
 * each flag in the parts adds the components of one behaviour. The nodes refer to each other by
 * "#id" paths, so ids and child names must match the references.
 */
#include "tests/game/capture/person_nodes.hpp"

namespace TheGame::Scripts::test {

namespace {

plat::Json Position(plat::Vector3 p) { return {p.x, p.y, p.z}; }

}  // namespace

std::vector<plat::Json> Person(plat::Vector3 at, const PersonParts& parts) {
  plat::Json components = {{{"type", "GameObjectEntity"}},
                           {{"type", "Animator"}, {"controller", "anim:Person"}},
                           {{"type", "RagdollSerialized"}, {"ragdollGameObject", "#ragdoll"}}};
  if (parts.runs) {
    plat::Json run = {{"animator", "#person"}, {"speed", 2.0}};
    if (parts.fromBuilding) run["building"] = "#building";
    components.push_back({{"type", "RunPersonSerialized"}, {"component", run}});
  }
  if (parts.fallsOffGround)
    components.push_back({{"type", "CpiRagdollSerialized"},
                          {"component",
                           {{"originalGoe", "#person"},
                            {"leftLegPoint", "#person/LeftLeg"},
                            {"rightLegPoint", "#person/RightLeg"},
                            {"groundCheckDistance", 0.5}}}});
  // The body is kinematic, so the person stays put until something else runs into it.
  if (parts.hitByCollision) {
    components.push_back({{"type", "BoxCollider"}});
    components.push_back({{"type", "Rigidbody"}, {"isKinematic", true}});
    components.push_back({{"type", "CollisionListenerSerialized"}});
    components.push_back({{"type", "CpiRagdollPersonSerialized"}});
  }
  // The ragdoll is a root of its own, not a child, so it can be shown while the person is
  // inactive.
  return {
      {{"id", "person"},
       {"name", "Person"},
       {"transform", {{"pos", Position(at)}}},
       {"components", components},
       {"children",
        {{{"name", "LeftLeg"}, {"transform", {{"pos", {-0.2, 0.2, 0}}}}},
         {{"name", "RightLeg"}, {"transform", {{"pos", {0.2, 0.2, 0}}}}}}}},
      {{"id", "ragdoll"}, {"name", "Ragdoll"}, {"active", false}, {"transform", {{"pos", Position(at)}}}}};
}

}  // namespace TheGame::Scripts::test

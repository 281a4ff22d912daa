/*
 * Creates a record's Bullet body together with the record.
 */
#include "platform/physics/detail/body_record.hpp"

namespace plat::detail {

namespace {

std::unique_ptr<btRigidBody> makeBody() {
  // Zero mass starts the body static, without motion state or shape.
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, nullptr);
  auto body = std::make_unique<btRigidBody>(info);
  body->setSleepingThresholds(0.8f, 1.0f);
  return body;
}

}  // namespace

BodyRecord::BodyRecord(Rigidbody& body) : body(body), rb(makeBody()) {}

}  // namespace plat::detail

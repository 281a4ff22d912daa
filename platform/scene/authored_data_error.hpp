#pragma once
// A problem in authored data (a scene file, an object template, an asset): a
// missing file, malformed JSON, an unknown member, a value of the wrong type,
// a reference that names nothing. The message names the file and the member
// ("scenes/Level01.scene.json: /0/components/1/speed: expected a number").
// The public loading calls catch it, log it and fail cleanly.

#include <stdexcept>

namespace plat {

class AuthoredDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace plat

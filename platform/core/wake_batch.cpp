/*
 * Ties a lifecycle batch to an object's lifetime, so leaving the scope closes it.
 */
#include "platform/core/wake_batch.hpp"

#include "platform/core/detail/lifecycle.hpp"

namespace plat {

WakeBatch::WakeBatch() { detail::Lifecycle::beginBatch(); }

WakeBatch::~WakeBatch() { detail::Lifecycle::endBatch(); }

bool WakeBatch::open() { return detail::Lifecycle::batchOpen(); }

}  // namespace plat

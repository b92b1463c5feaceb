// What the server's locks (postgresql.cpp) share with its engine: where the company's advisory locks lie, and how the
// sessions of whoever may only read are ended when they stand in a writer's way.
#pragma once

#include "platform/tables/engine/locks.h"
#include "platform/tables/engine/statement.h"

namespace qev::engine {

// Advisory locks are common to a whole database, in which each company may have a schema.
LockId scope_of(const Text& schema);

// Ends the sessions of the reader role, which may only read and yet hold advisory locks, that this one may end, and
// waits until their locks are gone; never this session, nor one of its own user, whatever qev.ini names as the
// reader. Counts them.
Statement readers_ending(const Text& reader);

}  // namespace qev::engine

// A server of the test's own, on a socket in a folder of its own, for what a real one cannot be made to do: take a
// connection and never answer it, or answer the opening as a server of an older version.
#pragma once

#include <thread>

#include <QTemporaryDir>

#include "platform/core/settings.h"

namespace qev {

class StandInServer {
public:
    // Listens, and never reads what comes.
    static StandInServer mute() { return StandInServer{}; }
    // Lets each connection in as a server whose version is `version`, as it reports it ("13.9"), and closes it at the
    // first message after that.
    static StandInServer answering_as(const Text& version) { return StandInServer{version}; }
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;
    ~StandInServer();

    // [server] of qev.ini, naming it.
    void name_in(Settings& settings) const;
    Text host() const { return folder_.path(); }
    static constexpr int port = 5499;

private:
    StandInServer();
    explicit StandInServer(const Text& version);
    void answer(const QByteArray& version) const;
    void close_handles();

    QTemporaryDir folder_;
    int listening_ = -1;
    int stopping_[2] = {-1, -1};
    std::thread answering_;
};

}  // namespace qev

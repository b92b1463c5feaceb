/*
 * Makes a Unix socket under the name where a PostgreSQL client looks for one, and in its answering
 * form serves it on a thread. That thread takes one client at a time, reads its opening without
 * looking into it, sends a fixed welcome with the chosen version, and hangs up at the client's
 * next move. The mute form starts no thread: the system completes connections from the listening
 * queue, and nothing answers them.
 */
#include "support/standin_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>

#include "platform/core/failure.h"

namespace qev {
namespace {

// A message of the server's protocol: its kind, its length, which counts itself, and its body.
QByteArray message(char kind, const QByteArray& body) {
    // The length is in network order and leaves out the kind: 'Z' with the body "I" has length 5
    // and takes 6 bytes.
    const std::uint32_t length = htonl(static_cast<std::uint32_t>(body.size() + 4));
    return kind + QByteArray{reinterpret_cast<const char*>(&length), 4} + body;
}

QByteArray number(std::uint32_t value) {
    value = htonl(value);
    return {reinterpret_cast<const char*>(&value), 4};
}

bool read_whole(int socket, char* into, std::size_t size) {
    for (std::size_t got = 0; got < size;) {
        const ssize_t read_now = ::read(socket, into + got, size - got);
        if (read_now <= 0) return false;
        got += static_cast<std::size_t>(read_now);
    }
    return true;
}

}  // namespace

StandInServer::StandInServer() {
    require(folder_.isValid(), folder_.errorString());
    listening_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(folder_.filePath(Text{".s.PGSQL.%1"}.arg(port)));
    // The destructor of an object never made closes nothing.
    const auto refused = [&](const char* why) {
        close_handles();
        refuse(why);
    };
    // The path must leave room for the zero that ends it, which the zeroed `address` supplies.
    if (listening_ < 0 || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        refused("Cannot make the stand-in's socket");
    std::copy(path.begin(), path.end(), address.sun_path);
    if (::bind(listening_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening_, 16) != 0 || ::pipe2(stopping_, O_CLOEXEC) != 0)
        refused("Cannot listen on the stand-in's socket");
}

StandInServer::StandInServer(const Text& version) : StandInServer{} {
    // `version` is copied into the thread, which outlives the argument. The thread keeps `this`
    // too, so the object must stay where it was made; the factories build it in the caller's
    // place.
    answering_ = std::thread{[this, version = version.toUtf8()] { answer(version); }};
}

StandInServer::~StandInServer() {
    // The thread must be gone before the handles that it polls are closed. The byte is never read,
    // so it ends the wait for a client's next message and then the wait for a connection.
    if (stopping_[1] >= 0) (void)::write(stopping_[1], "x", 1);
    if (answering_.joinable()) answering_.join();
    close_handles();
}

void StandInServer::close_handles() {
    for (int* handle : {&listening_, &stopping_[0], &stopping_[1]}) {
        if (*handle >= 0) ::close(*handle);
        *handle = -1;
    }
}

void StandInServer::name_in(Settings& settings) const {
    settings.set("server/host", host());
    settings.set("server/port", Text::number(port));
    settings.set("server/database", "qev");
}

// Over a socket of this machine the client asks for no encryption: its first message is the opening's.
void StandInServer::answer(const QByteArray& version) const {
    for (;;) {
        pollfd waiting[2] = {{listening_, POLLIN, 0}, {stopping_[0], POLLIN, 0}};
        if (::poll(waiting, 2, -1) < 0 || waiting[1].revents != 0) return;
        const int client = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        std::uint32_t length = 0;
        QByteArray opening;
        // The smallest length is 8: 4 bytes for itself and 4 for the protocol's version.
        if (read_whole(client, reinterpret_cast<char*>(&length), 4) && ntohl(length) >= 8) {
            opening.resize(ntohl(length) - 4);
            if (read_whole(client, opening.data(), static_cast<std::size_t>(opening.size()))) {
                const QByteArray answered = message('R', number(0)) +
                                            message('S', QByteArray{"server_version", 15} + version + '\0') +
                                            message('S', QByteArray{"client_encoding\0UTF8\0", 21}) +
                                            message('K', number(1) + number(2)) + message('Z', "I");
                (void)::write(client, answered.constData(), static_cast<std::size_t>(answered.size()));
                pollfd next[2] = {{client, POLLIN, 0}, {stopping_[0], POLLIN, 0}};
                (void)::poll(next, 2, -1);
            }
        }
        ::close(client);
    }
}

}  // namespace qev

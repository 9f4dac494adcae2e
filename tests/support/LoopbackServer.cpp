/*
 * Serves canned HTTP answers on the loopback interface without a thread of its own. Pages are
 * registered first, each under a new path, and runUntil then alternates between socket work and
 * runtime frames. A connection first gathers its request, then sends its answer in small pieces,
 * and is closed and dropped once all is sent. The sockets do not block, so a quiet client cannot
 * stall the frames.
 */
#include "support/LoopbackServer.h"

#include "platform/Runtime.h"
#include "platform/core/Strings.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace {

/// Small, so that a body of a few kilobytes arrives over several frames.
constexpr std::size_t NB_BYTES_PER_FRAME = 1024;
constexpr int MAX_NB_FRAMES = 1'000'000;

} // namespace

LoopbackServer::LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at zero, so the system picks a free one, and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_listener, name, size) < 0 || listen(_listener, SOMAXCONN) < 0 || getsockname(_listener, name, &size) < 0)
        throw std::runtime_error("Cannot listen on the loopback interface");
    _port = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
    for (const Connection& connection : _connections)
        close(connection.socket);
    close(_listener);
}

std::string LoopbackServer::serve(const std::string& body) {
    return answer("200 OK\r\nContent-Length: " + std::to_string(body.size()), body);
}

std::string LoopbackServer::redirect(const std::string& location) {
    return answer("302 Found\r\nLocation: " + location, "");
}

std::string LoopbackServer::missingPage() {
    return answer("404 Not Found", "<sorry/>");
}

std::string LoopbackServer::answer(const std::string& head, const std::string& body) {
    // The number of pages so far makes the path, so the first is "/0" and none is reused.
    const std::string path = "/" + std::to_string(_responses.size());
    _responses[path] = "HTTP/1.1 " + head + "\r\nConnection: close\r\n\r\n" + body;
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LoopbackServer::runUntil(const std::function<bool()>& isDone) {
    // The condition is checked before each frame, so a load that is already done steps none.
    for (int frame = 0; !isDone(); ++frame) {
        if (frame == MAX_NB_FRAMES)
            throw std::runtime_error("The load never ended");
        if (const int socket = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK); socket >= 0)
            _connections.push_back({socket});
        for (auto connection = _connections.begin(); connection != _connections.end();)
            connection = advance(*connection) ? connection + 1 : _connections.erase(connection);
        platform::runtime().step();
    }
}

bool LoopbackServer::advance(Connection& connection) {
    if (!connection.request.ends_with("\r\n\r\n")) {
        std::array<char, NB_BYTES_PER_FRAME> piece{};
        // A read gives -1 when nothing has arrived yet; that counts as zero bytes and is tried
        // again next frame.
        connection.request.append(piece.data(),
                                  std::max<ssize_t>(0, read(connection.socket, piece.data(), piece.size())));
        // The second word of "GET /0 HTTP/1.1" is the path; an unregistered one makes at() throw.
        if (connection.request.ends_with("\r\n\r\n"))
            connection.unsent = _responses.at(platform::splitWords(connection.request).at(1));
        return true;
    }
    const std::string piece = connection.unsent.substr(0, NB_BYTES_PER_FRAME);
    // Only the bytes the socket accepted are removed. An answer of 2500 bytes needs at least three
    // frames: 1024, 1024 and 452. MSG_NOSIGNAL turns a closed peer into an error return, not a
    // signal that ends the process.
    connection.unsent.erase(0, std::max<ssize_t>(0, send(connection.socket, piece.data(), piece.size(), MSG_NOSIGNAL)));
    if (connection.unsent.empty())
        close(connection.socket);
    // False makes runUntil erase the connection, so the destructor does not close its socket a
    // second time.
    return !connection.unsent.empty();
}

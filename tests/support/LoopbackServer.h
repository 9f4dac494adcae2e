#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

/// A web server on this machine that works in step with the runtime's frames, on the test's own thread.
class LoopbackServer {
public:
    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    // Each gives the address of a new page; their paths are "/0", "/1" and so on.
    std::string serve(const std::string& body);
    std::string redirect(const std::string& location);
    std::string missingPage();
    /// `head` is the status and any header lines.
    std::string answer(const std::string& head, const std::string& body);

    /// Steps frames until the condition holds; throws when it never does.
    void runUntil(const std::function<bool()>& isDone);

private:
    struct Connection {
        int socket;
        std::string request;
        std::string unsent;
    };

    /// False once the connection is closed.
    bool advance(Connection& connection);

    int _listener;
    int _port = 0;
    std::map<std::string, std::string> _responses;
    std::vector<Connection> _connections;
};

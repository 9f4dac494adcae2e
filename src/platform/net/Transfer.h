#pragma once

#include "platform/core/Handle.h"

#include <curl/curl.h>

#include <optional>
#include <string>

namespace platform {

/// One download through libcurl that never waits for the network. For the platform's own source files.
class Transfer {
public:
    Transfer(const std::string& url, std::size_t maxNbBytes);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    /// Takes in what has arrived.
    void advance();

    const std::string& bytes() const { return _bytes; }
    /// 0 while unknown.
    std::size_t nbBytesExpected() const;
    bool isOver() const { return _result.has_value(); }
    /// Why it ended badly, if it did.
    std::optional<std::string> failure() const;

private:
    void configure(const std::string& url);
    static std::size_t receive(char* data, std::size_t, std::size_t nbBytes, void* transfer);

    std::size_t _maxNbBytes;
    std::string _bytes;
    std::optional<CURLcode> _result;
    Handle<CURL, curl_easy_cleanup> _request;
    Handle<CURLM, curl_multi_cleanup> _driver;
};

} // namespace platform

/*
 * Runs one libcurl download through a multi handle, so that advance() does only the work that is
 * ready and returns. receive() gathers the body in _bytes from inside that call. _result stays
 * empty while the transfer runs; a value there, from a failed setup or from the end of the
 * transfer, makes it over and further calls to advance() do nothing.
 */
#include "platform/net/Transfer.h"

namespace platform {
namespace {

constexpr long MAX_NB_REDIRECTS = 8;
/// How long a server may take to answer, or stay silent afterwards.
constexpr long PATIENCE_SECONDS = 30;

} // namespace

Transfer::Transfer(const std::string& url, std::size_t maxNbBytes)
    : _maxNbBytes(maxNbBytes), _request(curl_easy_init()), _driver(curl_multi_init()) {
    configure(url);
    if (curl_multi_add_handle(_driver.get(), _request.get()) != CURLM_OK)
        _result = CURLE_FAILED_INIT;
}

Transfer::~Transfer() {
    // The request has to leave the driver before either is cleaned up, and the members die only
    // after this body.
    curl_multi_remove_handle(_driver.get(), _request.get());
}

void Transfer::configure(const std::string& url) {
    const auto set = [this](CURLoption option, auto value) {
        // A refused option ends the transfer before it begins, and failure() then gives the
        // reason.
        if (const CURLcode result = curl_easy_setopt(_request.get(), option, value); result != CURLE_OK)
            _result = result;
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "file,http,https");
    // A server must not be able to point at the player's files.
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MAX_NB_REDIRECTS);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_CONNECTTIMEOUT, PATIENCE_SECONDS);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, PATIENCE_SECONDS);
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
}

void Transfer::advance() {
    if (isOver())
        return;
    int nbLeft = 0;
    if (curl_multi_perform(_driver.get(), &nbLeft) != CURLM_OK)
        _result = CURLE_RECV_ERROR;
    else if (const CURLMsg* end = curl_multi_info_read(_driver.get(), &nbLeft))
        _result = end->data.result;
}

std::size_t Transfer::nbBytesExpected() const {
    curl_off_t length = 0;
    curl_easy_getinfo(_request.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? length : 0;
}

std::optional<std::string> Transfer::failure() const {
    if (_result.value_or(CURLE_OK) == CURLE_OK)
        return std::nullopt;
    // Only receive() refuses to write.
    return curl_easy_strerror(*_result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : *_result);
}

std::size_t Transfer::receive(char* data, std::size_t, std::size_t nbBytes, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // With a limit of 100 and 90 bytes held, 10 more fit but 11 do not. Returning 0 for them makes
    // libcurl abort with CURLE_WRITE_ERROR.
    if (nbBytes > self._maxNbBytes - self._bytes.size())
        return 0;
    self._bytes.append(data, nbBytes);
    return nbBytes;
}

} // namespace platform

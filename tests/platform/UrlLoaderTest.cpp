/*
 * Loads addresses from a loopback server and from local files, and checks the bytes, progress or
 * failure reported. Success and failure both add to one list of outcomes, so a load that reports
 * twice or not at all shows up as "not one outcome". The helper runs the server until the loader
 * is idle, which lets one loader serve several loads in turn.
 */
#include "platform/net/UrlLoader.h"

#include "support/LoopbackServer.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

// Files under /proc report a size of 0, so a reader has to go on until the end of the file instead
// of relying on the size.
const std::string LOCAL_FILE = "/proc/self/cmdline";

class UrlLoaderTest : public RuntimeTest {
protected:
    UrlLoaderTest() {
        loader->completed.connect(owner, [this](const std::string& bytes) { outcomes.push_back(bytes); });
        loader->failed.connect(owner, [this](const std::string&) { outcomes.emplace_back("failed"); });
    }

    /// The bytes, or "failed".
    std::string load(const std::string& url, std::size_t limit = UrlLoader::DEFAULT_MAX_NB_BYTES) {
        outcomes.clear();
        loader->load(url, limit);
        // Even an address that fails at once must not report from within load(); the outcome comes
        // later, while the runtime runs.
        EXPECT_TRUE(outcomes.empty());
        server.runUntil([this] { return !loader->isLoading(); });
        EXPECT_FALSE(runtime.clockTicked.hasListeners());
        return outcomes.size() == 1 ? outcomes.front() : "not one outcome";
    }

    LoopbackServer server;
    std::unique_ptr<UrlLoader> loader = std::make_unique<UrlLoader>();
    std::vector<std::string> outcomes;
    // The zero byte shows whether the content is cut as a C string would be; the whole is 5004
    // bytes.
    const std::string body = std::string(5000, 'x') + '\0' + "end";
};

TEST_F(UrlLoaderTest, ReportsProgressThenTheBytes) {
    std::vector<std::pair<std::size_t, std::size_t>> progress;
    loader->progressed.connect(owner, [&](auto loaded, auto total) { progress.emplace_back(loaded, total); });

    EXPECT_EQ(load(server.serve(body), body.size()), body);
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), std::pair(body.size(), body.size()));
}

TEST_F(UrlLoaderTest, ReadsFilesAndFollowsRedirects) {
    EXPECT_EQ(load("file://" + LOCAL_FILE), readFile(LOCAL_FILE));
    EXPECT_EQ(load(server.redirect(server.serve("moved"))), "moved");
}

TEST_F(UrlLoaderTest, FailsOnWhatCannotOrMustNotBeRead) {
    const std::string redirectToItself = server.redirect("/0");
    const std::string page = server.serve("page");
    // The temporary server is destroyed at the end of this statement, so nothing listens at its
    // address when it is loaded.
    const std::string closedPort = LoopbackServer().serve("gone");
    // With the limit one byte below the body's size, the full body is refused, whereas the
    // progress test accepts it at exactly its size. A redirect to a local file fails although the
    // same file loads when asked for directly. /dev/zero has no end, so reading it cannot simply
    // run to completion.
    for (const std::string& url : {
             server.missingPage(),
             server.answer("200 OK\r\nContent-Length: 99", "cut short"),
             server.answer("200 OK", body),
             server.redirect("file://" + LOCAL_FILE),
             "gopher" + page.substr(page.find(':')),
             closedPort,
             redirectToItself,
             std::string("file:///no/such/file"),
             std::string("file:///dev/zero"),
             std::string(),
         })
        EXPECT_EQ(load(url, body.size() - 1), "failed") << url;
}

TEST_F(UrlLoaderTest, AListenerMayDestroyTheLoader) {
    loader->progressed.connect(owner, [this](auto, auto) { loader.reset(); });
    loader->load(server.serve("short"));
    server.runUntil([this] { return !loader; });
    // Gives a callback left over from the destroyed loader time to show itself.
    wait(1);
    EXPECT_TRUE(outcomes.empty());
}

} // namespace
} // namespace platform

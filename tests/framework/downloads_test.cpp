/*
 * Checks downloads of bundles from a local HTTP server, from the request queue up to the code that
 * uses the files. A request made through Asset shares its download with others for the same URL,
 * waits for a free slot, and hands each caller a file, or null on failure. The tests hold the
 * server back when they need requests to stay open, and count its requests to tell a download from
 * a file already at hand. Later tests load bundles, textures and whole lists on top of this. The
 * last ones check parsing and ordering that need no server.
 */
#include <gmock/gmock.h>

#include "engine/render/texture.h"
#include "engine/resources/bundle_file.h"
#include "framework/assets/bundle_manager.h"
#include "framework/downloads/asset.h"
#include "framework/downloads/async_texture.h"
#include "framework/downloads/chach_checker.h"
#include "framework/downloads/request_manager.h"
#include "tests/engine/support/tar.h"
#include "tests/framework/support/framework_test.h"
#include "tests/framework/support/http_server.h"

namespace YarroSDK::Net {
namespace {

using Engine::BundleFile;
using testing::ElementsAre;

class DownloadTest : public FrameworkTest {
protected:
    DownloadTest() {
        // The settings are shared by the whole manager, so they are replaced for each test with
        // the address of its own server. With the prefix, the URL "a" is asked for as "/v/a".
        RequestManager::settings() = {.staticServers = {server.url()}, .assetBoundlePrefix = "v/"};
        for (const char* path : {"/v/a", "/v/b", "/v/c", "/v/d", "/v/e"}) {
            server.Serve(path, archive);
        }
    }

    // Returns the shared request, or null when a kept file could be handed over at once.
    Ref<Asset> Ask(const std::string& url, AssetOptions options = {}) {
        return Asset::Get(url, {owner, [this](const Ref<BundleFile>& file) { results.push_back(file); }},
                          std::move(options));
    }

    // Waits for an answer of either kind, since a failure arrives as a null file. The results are
    // cleared first, so an earlier Ask must have been answered before this is called, or its file
    // could be taken for this one.
    Ref<BundleFile> Fetch(const std::string& url, AssetOptions options = {}) {
        results.clear();
        Ask(url, std::move(options));
        WaitFor([&] { return !results.empty(); });
        return results.front();
    }

    const std::string archive = Engine::Tar({{"note.txt", "hello"}});
    HttpServer server;
    std::vector<Ref<BundleFile>> results;
};

TEST_F(DownloadTest, CallersOfOneUrlShareADownloadAndItsKeptFile) {
    const Ref<Asset> request = Ask("a", {.cashing = true});
    EXPECT_EQ(Ask("a"), request);
    WaitFor([&] { return request->closed(); });
    // The file was kept, so there is no request to return; the callback has already run and added
    // the third result.
    EXPECT_FALSE(Ask("a", {.cashing = true}));

    EXPECT_THAT(results, ElementsAre(results[0], results[0], results[0]));
    EXPECT_EQ(results[0]->Read("note.txt"), "hello");
    EXPECT_THAT(server.requests(), ElementsAre("/v/a"));
}

TEST_F(DownloadTest, FifthWaitsForASlot) {
    server.Hold(true);
    for (const char* url : {"a", "b", "c", "d"}) {
        Ask(url);
    }
    const Ref<Asset> fifth = Ask("e", {.lowPriority = true});
    WaitFor([&] { return server.requests().size() == 4; });
    // Four requests fill the slots, and the fifth has no address until it is started.
    EXPECT_EQ(fifth->GetUrl(), "");

    server.Hold(false);
    WaitFor([&] { return results.size() == 5; });
    EXPECT_EQ(server.requests().back(), "/v/e");
}

TEST_F(DownloadTest, VersionOnTheDeviceIsNotFetchedAgain) {
    Fetch("a");
    float progress = 0;
    EXPECT_TRUE(
        Fetch("a", {.onStatusChange = {owner, [&](Asset& request) { progress = request.progress(); }}}));
    // A file found on the device ends at half progress, as there was no download.
    EXPECT_EQ(progress, 0.5f);
    EXPECT_EQ(server.requests().size(), 1U);

    // Registers version 2 while the device holds an older one. The false says that it is missing,
    // and the next Fetch goes to the server.
    EXPECT_FALSE(Asset::AddAssetInBase("a", 2));
    Fetch("a");
    EXPECT_EQ(server.requests().size(), 2U);
}

TEST_F(DownloadTest, FailureIsReportedAsAskedAndNeverKept) {
    EXPECT_FALSE(Fetch("late", {.cashing = true}));
    ExpectReport("404 Not Found");
    EXPECT_FALSE(Fetch("late", {.errorReporting = AssetLoadingErrorReporting::noMatch}));
    EXPECT_TRUE(TakeReports().empty());

    // The request itself succeeds here, but the body is no archive, so decoding fails and the
    // caller gets null.
    server.Serve("/v/late", "<html>");
    EXPECT_FALSE(Fetch("late", {.cashing = true}));
    ExpectReport("/v/late' decode fail");

    server.Serve("/v/late", archive);
    // Succeeds although two failures were asked to be kept, so a failure leaves nothing behind
    // that would answer for the URL.
    EXPECT_TRUE(Fetch("late", {.cashing = true}));

    RequestManager::settings().staticServers.clear();
    EXPECT_FALSE(Fetch("a"));
    ExpectReport("No static server");
}

TEST_F(DownloadTest, ThrowingSubscribersStopNoOtherRequest) {
    const auto boom = [] { throw std::runtime_error("boom"); };
    std::vector<Ref<BundleFile>> watchedGot;
    // A throw in the status callback ends this request, and its caller gets null. A throw in the
    // result callback of b costs nobody else anything: the second caller of b and the request for
    // c get their files.
    const Ref<Asset> watched =
        Asset::Get("a", {owner, [&](const Ref<BundleFile>& file) { watchedGot.push_back(file); }},
                   {.onStatusChange = {owner, boom}});
    const Ref<Asset> handled = Asset::Get("b", {owner, boom});
    std::vector<Ref<BundleFile>> secondGot;
    Asset::Get("b", {owner, [&](const Ref<BundleFile>& file) { secondGot.push_back(file); }});
    EXPECT_TRUE(Fetch("c"));
    WaitFor([&] { return watched->closed() && handled->closed(); });
    ExpectReport("Request update exceptionboom");
    ExpectReport("/v/b' processing exception");
    EXPECT_THAT(watchedGot, ElementsAre(nullptr));
    ASSERT_EQ(secondGot.size(), 1U);
    EXPECT_TRUE(secondGot[0]);
}

TEST_F(DownloadTest, SlowPassGoesOnWhereItStopped) {
    server.Hold(true);
    std::string served;
    const auto slowly = [&](Asset& request) {
        served += request.url();
        // Each callback takes 0.03 seconds of the test clock. A pass goes on after the first and
        // stops after the second, at 0.06, so the next one has to start with c and then come round
        // to a.
        clock().Advance(0.03);
    };
    for (const char* url : {"a", "b", "c"}) {
        Ask(url, {.onStatusChange = {owner, slowly}});
    }
    Step();
    EXPECT_EQ(served, "ab");
    Step();
    EXPECT_EQ(served, "abca");
    server.Hold(false);
}

TEST_F(DownloadTest, BundleManagerLoadsFromTheServer) {
    std::string note;
    BundleManager::LoadBundle("ab:a", "a", {owner, [&](BundleDescriptor& bundle) {
                                                note = bundle.GetObject<Engine::TextAsset>("note")->text();
                                            }});
    WaitFor([&] { return !note.empty(); });
    EXPECT_EQ(note, "hello");
}

TEST_F(DownloadTest, AsyncTextureShowsItsPlaceholderFirst) {
    server.Serve("/v/faces", Engine::Tar({{"anna.png", Engine::Image(9, 9, kWhite).ToPng()}}));
    std::vector<int> widths;
    const auto show = [&](const Ref<Engine::Texture>& texture) { widths.push_back(texture->width()); };

    const auto handle = AsyncTexture::LoadFromAsset("faces:anna");
    handle->Using({owner, show});
    WaitFor([&] { return handle->loaded(); });
    handle->Using({owner, show});
    // First the placeholder, 4 wide, then the loaded picture, 9 wide, and 9 again at once for the
    // second user.
    EXPECT_THAT(widths, ElementsAre(4, 9, 9));

    EXPECT_FALSE(AsyncTexture::LoadFromAsset("faces:boris")->loaded());
    ExpectReport("Asynchronic texture not found boris");
    // The text before the colon names the bundle and the text after it the picture, so a name
    // without a colon is refused.
    EXPECT_THROW(AsyncTexture::LoadFromAsset("faces"), std::invalid_argument);
}

TEST_F(DownloadTest, CheckerFetchesWhatIsTaggedAndMissing) {
    Fetch("a");
    // Each line gives name, version, size and tags. The file a is already on the device, and c
    // also needs the tag night, which is not set. The empty tags of b count as none, and blank
    // lines and a carriage return are tolerated.
    AddAsset("list.txt", "a;1;1;\nb;1;100;,,\nc;1;1;hd,night\n\ngone;1;10;\r\nd;3;1000;hd\n");
    ChachChecker::SetTag("hd");
    ChachChecker::Status status;
    std::optional<bool> allCame;
    ChachChecker::BeginCheck("list", {owner, [&](const ChachChecker::Status& now) { status = now; }},
                             {owner, [&](bool result) { allCame = result; }});
    WaitFor([&] { return allCame.has_value(); });

    EXPECT_EQ(allCame, false);
    EXPECT_THAT(server.requests(), ElementsAre("/v/a", "/v/b", "/v/gone", "/v/d"));
    // The sizes of b, gone and d add up to 1110. Without gone, which the server does not have,
    // they make 1100, and 1000 is the size of d, the last one fetched.
    EXPECT_EQ(status, (ChachChecker::Status{1000, 1000, 1100, 1110}));
}

TEST_F(DownloadTest, OnlyAnAuthorisingAnswerSetsTheCredentials) {
    const auto process = [](std::string_view text) {
        return RequestManager::ProcessAuthorizationAnswer({Json::Parse(text)});
    };
    EXPECT_EQ(process(R"({"res":0,"accid":7,"key":8})"), AuthorizationResult::ok);
    EXPECT_EQ(process(R"({"res":3,"accid":1})"), AuthorizationResult::notAllowed);
    // An answer without a result code must count as failed and not be read as 0, which means ok.
    EXPECT_EQ(process("{}"), AuthorizationResult::failed);
    // Still the values of the first answer: the refused one carried an account id too, but must
    // not store it.
    EXPECT_EQ(RequestManager::clientId(), 7U);
    EXPECT_EQ(RequestManager::secretkey(), 8U);
}

TEST(EventOrderComparerTest, OrdersByNumberAfterWhatHasNone) {
    // A number written as text sorts by its value, so "10" comes after -9. The plain 5 and the
    // empty object have no order number and go first.
    Json::List items = Json::Parse(R"([{"exord":"10"},{"exord":-9},{},5])").items();
    std::ranges::sort(items, EventOrderComparer());
    EXPECT_EQ(Json(items).Encode(), R"([5,{},{"exord":-9},{"exord":"10"}])");
}

TEST(QueryParamTest, KeepsAnyValueAsTheTextThatReadsBackTheSame) {
    const std::vector<std::pair<QueryParam, std::string>> cases{
        {{"n", 42}, "42"},
        {{"n", -0.25f}, "-0.25"},
        {{"n", 18446744073709551615ULL}, "18446744073709551615"},
        {{"n", true}, "true"},
        {{"n", std::string("a b")}, "a b"},
    };
    for (const auto& [param, text] : cases) {
        EXPECT_EQ(param.val, text);
        EXPECT_EQ(param.name, "n");
    }
}

}  // namespace
}  // namespace YarroSDK::Net

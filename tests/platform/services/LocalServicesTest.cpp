/*
 * Runs the local services for web requests, links, analytics, messages and remote config against
 * real files, pipes, links and a loopback server, and checks what is delivered, refused and said
 * on stderr. Tests mostly build a `ServicesEngine`, call a service through `App::GetServices()`
 * and run the engine so that answers come back to the test's thread. The message tests listen, put
 * entries in the folder, poll, and then compare titles and notices. `HeldMessages` takes the
 * engine's place where a test must decide when the worker goes on or ends.
 */
#include "platform/core/Mailbox.h"
#include "platform/desktop/Web.h"
#include "platform/json/JsonMapper.h"
#include "platform/services/local/Implementations.h"
#include "platform/services/local/MessageFolder.h"
#include "platform/services/local/Worker.h"
#include "support/LoopbackServer.h"
#include "support/ServicesEngine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// Sends one request and gives its single reply. The callback writes to a local by reference, so it
// has to run before `Run` returns and this frame is gone. If no reply came, `at(0)` throws and the
// test fails there.
HttpReply Fetch(ServicesEngine& engine, const std::string& address) {
    std::vector<HttpReply> replies;
    App::GetServices().http->Get(address, [&replies, main = std::this_thread::get_id()](const HttpReply& reply) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        replies.push_back(reply);
    });
    engine.Run();
    EXPECT_EQ(replies.size(), 1U);
    return replies.at(0);
}

TEST(Http, BringsBytesUpToItsLimitAndFollowsRedirectsToTheWebOnly) {
    // The limit is exactly the picture's length: its 4 bytes pass, while the 5 bytes with "!"
    // added are too large.
    ServicesEngine engine({.http = MakeCurlHttp({.bytes = 4})});
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // Comparing the whole body later shows that the zero and what follows it arrive.
    const std::string picture("P\0NG", 4);
    const LoopbackServer server([&picture](const httplib::Request& request, httplib::Response& reply) {
        if (request.path == "/moved") return reply.set_redirect("/picture");
        // The first address is an ordinary web one, so this case fails only if the target of the
        // redirect is checked as well as the address asked for.
        if (request.path == "/local") return reply.set_redirect("file:///dev/null");
        reply.set_content(request.path == "/picture" ? picture : picture + "!", "image/png");
    });

    EXPECT_EQ(Fetch(engine, server.Address() + "/moved").body, picture);
    EXPECT_THAT(Fetch(engine, server.Address() + "/larger").error, HasSubstr("too large"));
    EXPECT_FALSE(Fetch(engine, server.Address() + "/local").Succeeded());
    EXPECT_FALSE(Fetch(engine, "file:///dev/null").Succeeded());
}

TEST(Http, FailsInABuildWithoutANetwork) {
    ServicesEngine engine;
    EXPECT_FALSE(App::GetServices().IsOnline());
    EXPECT_FALSE(Fetch(engine, "http://example.com/").Succeeded());
}

TEST(Http, ARequestInFlightHoldsUpNeitherFramesNorQuitting) {
    // The server and `answered` are declared outside the inner scope, so both outlive the engine:
    // the request is still unanswered when the engine goes, and a late callback would still have a
    // valid flag to set.
    const LoopbackServer silent;
    bool answered = false;
    {
        // With a day allowed, a timeout cannot be what ends the requests; leaving the scope has
        // to.
        ServicesEngine engine({.http = MakeCurlHttp({.time = 24h})});
        for (int i = 0; i < 2; ++i) {
            App::GetServices().http->Get(silent.Address(), [&answered](const HttpReply&) { answered = true; });
        }
        // Without this wait the engine could be gone before a request had reached the server, and
        // nothing would have been in flight.
        silent.AwaitRequest();
        engine.Frames(10);
    }
    EXPECT_FALSE(answered);
}

TEST(Links, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    // The hook records the links in place of opening a browser, so the test sees exactly what
    // would be handed over.
    const ServicesEngine engine({.openBrowser = [&opened](const std::string& link) { opened.push_back(link); }});
    // The `$(y)` has to come through unchanged, and the scheme may be in capitals. The others lack
    // a web scheme or a host, or hold a space or a line break.
    for (const char* link :
         {"https://a.example/?x=$(y)", "HTTP://b.example", "", "file:///etc/passwd", "javascript:a()", "--help",
          "http://", "http:///etc", "http://a b", "http://a\nb", " http://a"}) {
        App::GetServices().links->Open(link);
    }
    EXPECT_THAT(opened, ElementsAre("https://a.example/?x=$(y)", "HTTP://b.example"));
}

TEST(Analytics, AFullFileLosesItsOldestLinesWhole) {
    const ServicesEngine engine;
    Analytics& analytics = *App::GetServices().analytics;
    analytics.SetCollectionEnabled(true);
    const std::string padding(10'000, 'x');
    // The number stands before the padding, so that `std::stoi` can read it back: it stops at the
    // first "x", and "37xxx" gives 37.
    for (int i = 0; i < 100; ++i) analytics.LogEvent(std::to_string(i) + padding);

    const std::string text = engine.Read("analytics.jsonl");
    EXPECT_LT(text.size(), Local::LARGEST_EVENT_FILE);
    std::istringstream lines(text);
    std::vector<int> numbers;
    for (std::string line; std::getline(lines, line);) {
        // Parsing every line by itself is what shows that no line was cut: a half line at the
        // start of the file would fail here.
        numbers.push_back(std::stoi(Json::Parse(line, "line").at("event").get<std::string>()));
    }
    ASSERT_GT(numbers.size(), 20U);
    EXPECT_EQ(numbers.back(), 99);
    // Only the oldest may go, with no gap after them: if 60 lines are left, the first has to be
    // number 40.
    EXPECT_EQ(numbers.front(), 100 - std::ssize(numbers));
}

TEST(CloudMessaging, DeliversEachFileOnceAndWaitsForOneThatIsStillBeingWritten) {
    ServicesEngine engine;
    CloudMessaging& messaging = *App::GetServices().messaging;
    std::vector<std::string> titles;
    messaging.Listen({.onMessage = [&titles](const TextsByKey& data) { titles.push_back(data.at("title")); }});
    // `Poll` asks for a look, and `Run` lets its messages reach the listener on this thread.
    const auto poll = [&] {
        messaging.Poll();
        engine.Run();
    };

    Files::Write(engine.File("messages/a.json"), R"({"title": "first"})");
    // The text breaks off inside a string, as when the sender is still writing, so the file has to
    // be left for a later look. The next one is complete JSON but not an object, so waiting cannot
    // help and it is set aside as ".bad".
    Files::Write(engine.File("messages/b.json"), R"({"title": "sl)");
    Files::Write(engine.File("messages/c.json"), "[]");
    poll();
    // Written on in place, which changes nothing in the folder itself.
    std::ofstream(engine.File("messages/b.json"), std::ios::app) << R"(ow"})";
    // The last look must bring nothing new: each title may appear once, however often the folder
    // is read.
    poll();
    poll();

    EXPECT_THAT(titles, ElementsAre("first", "slow"));
    EXPECT_EQ(engine.Read("messages/c.json.bad"), "[]");
}

// Capturing redirects the process's stderr, so lines written by the worker thread meanwhile are
// included. The test library allows one capture at a time, so calls must not be nested.
std::string Stderr(const std::function<void()>& deed) {
    testing::internal::CaptureStderr();
    deed();
    return testing::internal::GetCapturedStderr();
}

size_t TimesSaid(const std::string& said, const std::string& fault) {
    size_t times = 0;
    // The search goes on one character after each find, so overlapping finds count too: "aa" is
    // found twice in "aaa".
    for (size_t at = said.find(fault); at != std::string::npos; at = said.find(fault, at + 1)) ++times;
    return times;
}

/// Listens for messages, and gives the titles of those delivered.
std::vector<std::string>& ListenForTitles() {
    // The listener stays in use after this function returns, so the list it fills has to be
    // static. Each call empties the same list, and a reference from an earlier call sees that.
    static std::vector<std::string> titles;
    titles.clear();
    App::GetServices().messaging->Listen(
        {.onMessage = [](const TextsByKey& data) { titles.push_back(data.at("title")); }});
    return titles;
}

std::string PollThrice(ServicesEngine& engine) {
    return Stderr([&engine] {
        // One look would be enough to deliver or refuse; the further ones show up a message
        // delivered twice or a notice repeated. Running the engine between them lets each look
        // finish before the next is asked for.
        for (int look = 0; look < 3; ++look) {
            App::GetServices().messaging->Poll();
            engine.Run();
        }
    });
}

TEST(CloudMessaging, TakesOnlyFilesNeverThroughALinkAndNamesEachThatItRefusesOnce) {
    ServicesEngine engine;
    const std::vector<std::string>& titles = ListenForTitles();
    const TemporaryFolder outside;
    const fs::path secret = outside.Path() / "secret.json";
    Files::Write(secret, R"({"title": "secret"})");
    Files::Write(engine.File("messages/d.json"), R"({"title": "plain"})");
    fs::create_symlink(secret, engine.File("messages/a.json"));
    ASSERT_EQ(mkfifo(engine.File("messages/b.json").c_str(), 0600), 0);
    Files::Write(engine.File("messages/c.json"), "");
    // Stretching the empty file to one byte over the limit gives it the size without writing that
    // much content.
    fs::resize_file(engine.File("messages/c.json"), Files::LARGEST_OUTSIDE + 1);

    const std::string said = PollThrice(engine);
    EXPECT_THAT(titles, ElementsAre("plain"));
    EXPECT_EQ(TimesSaid(said, "a.json is a link"), 1) << said;
    EXPECT_EQ(TimesSaid(said, "b.json is not a file"), 1) << said;
    EXPECT_EQ(TimesSaid(said, "c.json is larger than the 4 MB"), 1) << said;
    // The link and the pipe stay where they are, while the oversized file is renamed. `is_symlink`
    // looks at the entry itself and does not follow it.
    EXPECT_TRUE(fs::is_symlink(engine.File("messages/a.json")));
    EXPECT_TRUE(fs::is_fifo(engine.File("messages/b.json")));
    EXPECT_TRUE(fs::exists(engine.File("messages/c.json.bad")));
    EXPECT_EQ(Files::Read(secret), R"({"title": "secret"})");
}

TEST(CloudMessaging, ALinkInPlaceOfTheFolderIsMovedAsideAndNothingInWhatItPointsToIsTouched) {
    ServicesEngine engine;
    const std::vector<std::string>& titles = ListenForTitles();
    const TemporaryFolder outside;
    Files::Write(outside.Path() / "a.json", R"({"title": "elsewhere"})");
    Files::Write(outside.Path() / "b.json", "[]");
    // Only the parent folder is made here, because the name "messages" must stay free for the
    // link.
    fs::create_directories(engine.File(""));
    fs::create_symlink(outside.Path(), engine.File("messages"));

    const std::string said = PollThrice(engine);
    // The target holds a valid message, so an empty list shows that the look did not go through
    // the link. The faulty file beside it would have been renamed to "b.json.bad" if it had.
    EXPECT_THAT(titles, testing::IsEmpty());
    EXPECT_EQ(TimesSaid(said, engine.File("messages").string() + " is a link"), 1) << said;
    EXPECT_EQ(Files::Read(outside.Path() / "a.json"), R"({"title": "elsewhere"})");
    EXPECT_EQ(Files::Read(outside.Path() / "b.json"), "[]");
    EXPECT_FALSE(fs::exists(outside.Path() / "b.json.bad"));
    EXPECT_TRUE(fs::is_symlink(engine.File("messages.unreadable")));
    // `symlink_status` matters here: asking about the path alone would follow a link to a folder
    // and accept the very thing that had to be replaced.
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(engine.File("messages"))));
}

/// The messages service on a worker of the test's own, which the test can hold up and end.
class HeldMessages {
public:
    HeldMessages() {
        // The folder is made at once, so that a test can put files in it before the first look.
        fs::create_directories(Folder());
        messaging->Listen({.onMessage = [this](const TextsByKey& data) { titles.push_back(data.at("title")); }});
    }
    // The listener holds `this`, so a copy would leave it filling the titles of the first object.
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;
    ~HeldMessages() { End(); }

    fs::path Folder() const { return root.Path() / "messages"; }
    /// The worker does nothing more until `Release`, or until it is closing.
    void Hold() {
        // This job occupies the worker, so looks asked for afterwards wait behind it. It also ends
        // on `Closing`, without which `End` would wait for good in a test that never calls
        // `Release`.
        worker->Run([this] {
            while (!released && !Worker::Closing()) std::this_thread::sleep_for(1ms);
        });
    }
    void Release() { released = true; }
    void Poll() { messaging->Poll(); }
    /// The titles delivered so far.
    const std::vector<std::string>& Deliver() {
        // The order matters: the worker first finishes its looks, then the mailbox runs the
        // listener on this thread. Delivered the other way round, messages from a look still under
        // way would be missed.
        worker->WaitUntilIdle();
        mailbox->Deliver();
        return titles;
    }
    /// As quitting does.
    void End() {
        // Resetting an empty pointer does nothing, so the destructor may call this again after a
        // test has done so.
        messaging.reset();
        worker.reset();
    }

private:
    // The order of these members is needed: the worker is built from the mailbox, and the service
    // from the worker and the folder. Since they are destroyed in reverse, the folder outlasts all
    // that uses it.
    TemporaryFolder root;
    // Atomic because the test's thread sets it while the worker's thread is reading it.
    std::atomic<bool> released = false;
    std::vector<std::string> titles;
    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    std::shared_ptr<Worker> worker = std::make_shared<Worker>(mailbox);
    std::shared_ptr<CloudMessaging> messaging = Local::MakeCloudMessaging(worker, Folder());
};

TEST(CloudMessaging, TheFolderIsListedOnTheWorkerSoAMessageDroppedWhileItIsBusyIsTakenByTheLookAlreadyAsked) {
    HeldMessages messages;
    messages.Hold();
    messages.Poll();
    // The file is written after the look was asked for, so a listing made inside `Poll` would miss
    // it. One made on the worker starts only after `Release` and finds it.
    Files::Write(messages.Folder() / "a.json", R"({"title": "late"})");
    messages.Release();
    EXPECT_THAT(messages.Deliver(), ElementsAre("late"));
}

// A failed assertion returns from this helper only; the calling test is marked as failed but runs
// on.
void MakePipe(const fs::path& file, mode_t mode = 0600) { ASSERT_EQ(mkfifo(file.c_str(), mode), 0) << file; }

/// Counts the opening of each name in a folder, by others too.
class Openings {
public:
    // Without `IN_NONBLOCK`, the last read in `Gather` would wait for another event instead of
    // ending the loop.
    explicit Openings(const fs::path& folder) : watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(inotify_add_watch(watch, folder.c_str(), IN_OPEN), 0);
    }
    Openings(const Openings&) = delete;
    Openings& operator=(const Openings&) = delete;
    ~Openings() { close(watch); }

    // The count runs from the making of this object and is not reset by asking. A name that was
    // never opened gives 0.
    int Of(const std::string& name) {
        Gather();
        return counts[name];
    }
    /// Those opened other than once.
    std::map<std::string, int> NotOnce(const std::vector<std::string>& names) {
        Gather();
        std::map<std::string, int> found;
        for (const std::string& name : names) {
            // Zero openings are reported as well, so an empty result means that every given name
            // was opened exactly once. The counts are kept to make a failure readable.
            if (counts[name] != 1) found[name] = counts[name];
        }
        return found;
    }

private:
    void Gather() {
        // The buffer is read as `inotify_event` records, so it needs their alignment, which a
        // plain array of `char` does not promise.
        alignas(inotify_event) std::array<char, 65536> events{};
        for (ssize_t size; (size = read(watch, events.data(), events.size())) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
                // An event about the watched folder itself carries no name and has a length of 0.
                if (event->len > 0) ++counts[event->name];
                // Records vary in size: the name follows the header and `len` includes its
                // padding. Stepping by the header alone would land inside a name.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    int watch;
    std::map<std::string, int> counts;
};

TEST(CloudMessaging, ARefusedNameIsTriedOnceAndAgainOnlyWhenItHasChanged) {
    ServicesEngine engine;
    const std::vector<std::string>& titles = ListenForTitles();
    const fs::path folder = engine.File("messages");
    fs::create_directories(folder);
    std::vector<std::string> refused;
    for (int number = 0; number < 300; ++number) {
        refused.push_back(fmt::format("p{:03}.json", number));
        MakePipe(folder / refused.back());
    }
    for (const char* name : {"d0.json", "d1.json"}) {
        fs::create_directory(folder / name);
        refused.emplace_back(name);
    }
    fs::create_symlink("/", folder / "link.json");
    // The watch has to start before the first look, or the one opening that each name is allowed
    // would go uncounted.
    Openings openings(folder);

    std::string said = PollThrice(engine) + PollThrice(engine);
    // Six looks have passed by now, and still each pipe and folder has been opened just once.
    EXPECT_THAT(openings.NotOnce(refused), testing::IsEmpty());
    EXPECT_EQ(TimesSaid(said, "link.json is a link"), 1) << said;

    // Four kinds of change follow: a new pipe under an old name, a file in place of a pipe, other
    // permissions on the same folder, and a link with another target. Each has to make its name
    // worth another try.
    fs::remove(folder / "p000.json");
    MakePipe(folder / "p000.json", 0644);
    fs::remove(folder / "p001.json");
    Files::Write(folder / "p001.json", R"({"title": "in place of a pipe"})");
    fs::permissions(folder / "d0.json", fs::perms::owner_all);
    fs::remove(folder / "link.json");
    fs::create_symlink("/tmp", folder / "link.json");
    said = PollThrice(engine);
    EXPECT_THAT(titles, ElementsAre("in place of a pipe"));
    // One opening from the first looks and one after the change; the two further looks add none.
    EXPECT_EQ(openings.Of("p000.json"), 2);
    EXPECT_EQ(openings.Of("d0.json"), 2);
    EXPECT_EQ(TimesSaid(said, "link.json is a link"), 1) << said;
    // The first two names are p000 and p001, which were replaced. Without them and d0, 298 pipes
    // and one folder remain, all unchanged, and nine looks must have opened each of them once.
    refused.erase(refused.begin(), refused.begin() + 2);
    std::erase(refused, "d0.json");
    EXPECT_THAT(openings.NotOnce(refused), testing::IsEmpty());
}

/// The lines said that name something in the folder.
std::vector<std::string> LinesNaming(const std::string& said, const fs::path& folder) {
    std::vector<std::string> lines;
    std::istringstream in(said);
    for (std::string line; std::getline(in, line);) {
        if (line.find(folder.string()) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

TEST(CloudMessaging, ALookNamesAFewOfTheEntriesItCannotTakeAndCountsTheRestInOneLine) {
    constexpr int NAMED = Local::MessageFolder::NAMED_IN_A_LOOK;
    struct Case {
        const char* what;
        int entries;
        bool pipes;
    };
    // The first case sits exactly on the limit, where no closing line may appear. The other two go
    // beyond it, once with entries that stay in place and once with files that are renamed.
    for (const Case& each : {Case{"as many pipes as a look names", NAMED, true}, Case{"200 pipes", 200, true},
                             Case{"200 faulty files", 200, false}}) {
        SCOPED_TRACE(each.what);
        ServicesEngine engine;
        ListenForTitles();
        const fs::path folder = engine.File("messages");
        fs::create_directories(folder);
        for (int number = 0; number < each.entries; ++number) {
            const fs::path entry = folder / fmt::format("e{:03}.json", number);
            if (each.pipes) MakePipe(entry);
            if (!each.pipes) Files::Write(entry, "[]");
        }

        const std::vector<std::string> lines = LinesNaming(PollThrice(engine), folder);
        // At the limit this is 0 and the lines match the entries one to one. With 200 entries
        // there are `NAMED` lines and one more that counts the remaining 200 - `NAMED`.
        const int unnamed = each.entries - std::min(each.entries, NAMED);
        ASSERT_EQ(std::ssize(lines), std::min(each.entries, NAMED) + (unnamed > 0 ? 1 : 0)) << lines.size();
        // The numbers are padded with zeros, so that order by name is also order by number.
        EXPECT_THAT(lines.front(), HasSubstr("e000.json"));
        if (unnamed > 0)
            EXPECT_THAT(lines.back(), HasSubstr(fmt::format(": {} more entries cannot be taken", unnamed)));
        // The last file is among those only counted, yet it has to be set aside like the named
        // ones: the limit is on what is said, not on what is done.
        if (!each.pipes) EXPECT_TRUE(fs::exists(folder / fmt::format("e{:03}.json.bad", each.entries - 1)));
    }
}

TEST(CloudMessaging, ALaterLookNamesOnlyTheEntriesThatAreNewAndCountsThoseBeyondTheFew) {
    constexpr int NAMED = Local::MessageFolder::NAMED_IN_A_LOOK;
    ServicesEngine engine;
    ListenForTitles();
    const fs::path folder = engine.File("messages");
    fs::create_directories(folder);
    const auto addPipes = [&folder](const char* prefix, int count) {
        for (int number = 0; number < count; ++number) MakePipe(folder / fmt::format("{}{:03}.json", prefix, number));
    };
    addPipes("a", 200);
    // What this says is dropped; it serves to make the 200 pipes known, so that later looks have
    // nothing to say about them.
    PollThrice(engine);

    addPipes("b", 3);
    std::vector<std::string> lines = LinesNaming(PollThrice(engine), folder);
    ASSERT_EQ(lines.size(), 3U);
    for (size_t at = 0; at < lines.size(); ++at) EXPECT_THAT(lines[at], HasSubstr(fmt::format("b{:03}.json", at)));

    addPipes("c", NAMED + 5);
    lines = LinesNaming(PollThrice(engine), folder);
    // The count covers this look's new entries alone: of `NAMED` + 5, five are left over, and the
    // 203 older pipes are not added to them.
    ASSERT_EQ(std::ssize(lines), NAMED + 1);
    EXPECT_THAT(lines.front(), HasSubstr("c000.json"));
    EXPECT_THAT(lines.back(), HasSubstr(": 5 more entries cannot be taken"));
}

TEST(CloudMessaging, QuittingGivesUpTheLookUnderWayAndLeavesWhatItHasNotTaken) {
    HeldMessages messages;
    for (int number = 0; number < 2000; ++number) MakePipe(messages.Folder() / fmt::format("p{:04}.json", number));
    Files::Write(messages.Folder() / "z.json", R"({"title": "for the next start"})");
    // The worker is never released here, so `End` alone has to get it out of the held job and past
    // the hundred looks queued behind it.
    messages.Hold();
    for (int second = 0; second < 100; ++second) messages.Poll();

    const auto begun = std::chrono::steady_clock::now();
    messages.End();
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 1s);
    // The message sorts after all the pipes. Finding it still there shows that the looks were
    // given up and not hurried through to the end.
    EXPECT_TRUE(fs::exists(messages.Folder() / "z.json"));
}

TEST(RemoteConfig, APipeInPlaceOfTheFileIsNamedAndTheFetchEndsWithNothing) {
    ServicesEngine engine;
    fs::create_directories(engine.File(""));
    // Opening a pipe to read normally waits for a writer, and none ever comes here, so an ordinary
    // read would never return.
    ASSERT_EQ(mkfifo(engine.File("remote_config.json").c_str(), 0600), 0);
    bool fetched = false;
    const std::string said = Stderr([&] {
        App::GetServices().remoteConfig->Fetch([&fetched] { fetched = true; });
        engine.Run();
    });
    // The callback has to run even when there is nothing to fetch, or whoever waits for it would
    // wait for good.
    EXPECT_TRUE(fetched);
    EXPECT_THAT(said, HasSubstr("remote_config.json is not a file"));
    App::GetServices().remoteConfig->ActivateFetched();
    EXPECT_THAT(App::GetServices().remoteConfig->Keys(), testing::IsEmpty());
}

TEST(Analytics, NeverAppendsThroughALinkOrToAFileOfOtherNamesAndNamesItOnce) {
    struct Case {
        void (*make)(const fs::path& target, const fs::path& link);
        const char* named;
    };
    const Case cases[] = {
        {[](const fs::path& target, const fs::path& link) { fs::create_symlink(target, link); }, "is a link"},
        {[](const fs::path& target, const fs::path& link) { fs::create_hard_link(target, link); },
         "has other names as well"},
    };
    for (const Case& each : cases) {
        ServicesEngine engine;
        const TemporaryFolder outside;
        const fs::path profile = outside.Path() / ".profile";
        Files::Write(profile, "# profile\n");
        fs::create_directories(engine.File(""));
        each.make(profile, engine.File("analytics.jsonl"));
        Analytics& analytics = *App::GetServices().analytics;
        analytics.SetCollectionEnabled(true);
        const std::string said = Stderr([&] {
            // Three events give a repeated notice the chance to show, and an append through the
            // link would change the file outside.
            for (int event = 0; event < 3; ++event) analytics.LogEvent("LevelStart");
            engine.Run();
        });
        EXPECT_EQ(TimesSaid(said, std::string("analytics.jsonl ") + each.named), 1) << said;
        EXPECT_EQ(Files::Read(profile), "# profile\n");
    }
}

} // namespace

/*
 * Checks what reaches the disk, and when, by opening a second Store on the same file and reading
 * back what the first one wrote. A lone Store writes when it is flushed; one opened through Stores
 * can also hand its text to a writer thread, and finishWriting must come before the test looks at
 * the file or at the failures heard. The failures are real ones where possible: a file in the
 * folder's place, a killed process, a limit on file size. In each the values in memory or the
 * previous record must survive.
 */
#include "platform/files.h"
#include "platform/store.h"
#include "play/scratch_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace pellivant {
namespace {

// The order of the fields matters: `folder` is made from `scratch`, and `file` from `folder`.
class StoreFile : public testing::Test {
protected:
    // The result of flush is dropped on purpose of use: the full disk test calls this where the
    // write is bound to fail.
    void save(Json values) {
        Store store(file);
        store.assign(std::move(values));
        store.flush();
    }

    ScratchFolder scratch;
    std::filesystem::path folder = scratch.path();
    std::filesystem::path file = folder / "saves/level.json";
};

TEST_F(StoreFile, OnlyFlushAndClearTouchTheDisk) {
    Store store(file);
    store.set("score", 7);
    store.set("array", {5, 3});
    EXPECT_EQ(Store(file).size(), 0U);
    store.flush();
    store.set("score", 14);
    EXPECT_EQ(Store(file).get("score"), 7);
    EXPECT_EQ(Store(file).get("array"), (Json{5, 3}));
    EXPECT_TRUE(Store(file).get("absent").is_null());
    store.clear();
    // Neither size can be negative, so a sum of 0 means that both the memory and the disk are
    // empty.
    EXPECT_EQ(store.size() + Store(file).size(), 0U);
}

TEST_F(StoreFile, TheStoresThreadWritesTheLatestInOrderAndFinishesBeforeTheEnd) {
    {
        Stores stores(folder / "saves");
        Store& store = stores.open("level");
        for (int n = 1; n <= 50; ++n) {
            store.set("n", n);
            store.flushSoon();
        }
        // Up to fifty writes may still be queued here. If one of them landed after the clear, the
        // file would exist again.
        store.clear();
        stores.finishWriting();
        EXPECT_FALSE(std::filesystem::exists(file));
        store.set("n", 7);
        store.flushSoon();
        store.set("n", 8); // not flushed: the writer has the text as it was handed over
        stores.finishWriting();
        EXPECT_EQ(Store(file).get("n"), 7);
        store.set("n", 9);
        // There is no finishWriting after this one, so the 9 gets to the disk only if the
        // destructor of `stores` waits for its writer.
        store.flushSoon();
    }
    EXPECT_EQ(Store(file).get("n"), 9) << "what was flushed is on the disk when the stores are gone";
}

// Whatever goes wrong on the stores' thread, the game hears of it as of a write that the disk refused, and goes on.
TEST_F(StoreFile, AnyFailureOnTheStoresThreadIsAFailedWrite) {
    Stores stores(folder / "saves");
    std::vector<std::string> heard;
    stores.onFailure([&](const WriteFailure& failure) { heard.push_back(failure.reason); });
    // Atomic because the test changes it while the hook may read it on the stores' thread.
    std::atomic<bool> broken = true;
    stores.watch({.writing = [&](const Action& write) {
        if (broken)
            throw std::bad_alloc();
        write();
    }});
    Store& store = stores.open("level");
    store.set("n", 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    store.set("n", 2);
    store.flushSoon();
    stores.finishWriting();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("level.json cannot be written: std::bad_alloc"),
              std::string::npos);
    // One failure comes from flush and one from flushSoon, so both ways of writing report through
    // the same handler.
    EXPECT_EQ(heard.size(), 2U);
    EXPECT_TRUE(stores.failing());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(store.get("n"), 2) << "it goes on in memory";

    broken = false;
    // Nothing is set again before this flush, so the 2 on the disk comes from what the store kept
    // in memory through both failures.
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(stores.failing());
    EXPECT_EQ(Store(file).get("n"), 2);
}

TEST_F(StoreFile, AFileThatCannotBeWrittenIsToldOfOnce) {
    replaceFile(folder / "saves", "a file where the folder should be");
    Stores stores(folder / "saves");
    testing::internal::CaptureStderr();
    for (int n = 1; n <= 3; ++n) {
        stores.open("level").set("n", n);
        stores.open("level").flush();
    }
    stores.finishWriting();
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
    EXPECT_EQ(stores.open("level").get("n"), 3);
}

TEST_F(StoreFile, AKillDuringFlushesLeavesAWholeRecord) {
    const auto record = [](int n) { return Json{{"first", n}, {"filler", std::string(100'000, 'x')}, {"last", n}}; };
    // Puts a whole record in place first, so that a writer killed before its first save still
    // leaves something to read.
    save(record(0));
    for (int round = 0; round < 25; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child never leaves this loop, so it cannot return into the test framework and run
        // the remaining tests a second time.
        if (writer == 0)
            for (int n = 1;; ++n)
                save(record(n));
        // The delay grows from 2,000 to 19,520 microseconds over the rounds, so the kills fall at
        // different points of the write. The long filler keeps "first" and "last" far apart in the
        // text.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 730 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const Store store(file);
        ASSERT_EQ(store.size(), 3U);
        EXPECT_EQ(store.get("first"), store.get("last"));
    }
}

TEST_F(StoreFile, AFullDiskLeavesThePreviousRecord) {
    save({{"score", 7}});
    const auto saveOnFullDisk = [&] {
        const rlimit room{1000, 1000};
        // Going over the file size limit raises SIGXFSZ, which would end the process. Ignored, it
        // lets the write fail with an error that the store can report. EXPECT_EXIT runs all this
        // in a child process, so the limit does not reach the other tests.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
        save({{"score", 14}, {"filler", std::string(2000, 'x')}});
        std::_Exit(0);
    };
    EXPECT_EXIT(saveOnFullDisk(), testing::ExitedWithCode(0), "cannot be written");
    EXPECT_EQ(Store(file).get("score"), 7);
}

TEST_F(StoreFile, EachUnreadableFileIsSetAsideWithOneLogLine) {
    const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    int count = 0;
    // In turn: empty, cut short, valid JSON but no object, not UTF-8, and nested 100,000 deep,
    // which a recursive reader might not survive.
    for (const std::string& text : std::vector<std::string>{"", R"({"score": 7)", "[1]", "\xff\xfe", deep}) {
        replaceFile(file, text);
        testing::internal::CaptureStderr();
        Store store(file);
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
        EXPECT_EQ(store.size(), 0U);
        store.flush();
        // The first file set aside gets the plain suffix and later ones a number, from "-2" to
        // "-5", so none replaces an earlier one.
        EXPECT_EQ(readFile(file.string() + ".unreadable" + (++count == 1 ? "" : "-" + std::to_string(count))), text);
    }
}

TEST_F(StoreFile, WithoutAWritableFolderItCarriesOnInMemory) {
    replaceFile(folder / "saves", "a file where the folder should be, which stops even root");
    Store store(file);
    store.set("score", 7);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot be written: Not a directory"), std::string::npos);
    EXPECT_EQ(store.get("score"), 7);
}

TEST_F(StoreFile, StoresSayWhyTheyCannotBeWrittenUntilAWriteSucceeds) {
    replaceFile(folder / "saves", "in the way");
    Stores stores(folder / "saves");
    std::vector<std::string> heard;
    stores.onFailure(
        [&](const WriteFailure& failure) { heard.push_back(failure.folder.string() + ": " + failure.reason); });
    testing::internal::CaptureStderr();
    stores.check();
    Store& store = stores.open("level");
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.clear()) << "there was nothing to remove";
    testing::internal::GetCapturedStderr();
    // One entry comes from check and one from flush; the clear, which succeeds, adds none.
    EXPECT_EQ(heard, std::vector<std::string>(2, (folder / "saves").string() + ": Not a directory"));
    ASSERT_TRUE(stores.failing()) << "a clear with nothing to remove proves nothing";

    std::filesystem::remove(folder / "saves");
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(stores.failing());
    stores.check();
    EXPECT_EQ(heard.size(), 2U);
}

} // namespace
} // namespace pellivant

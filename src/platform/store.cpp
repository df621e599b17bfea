#include "platform/store.h"

#include "platform/files.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace pellivant {
namespace {

/// Discarded unless it is an object. Deep nesting is refused, since copying it could exhaust the stack.
Json parseRecord(const std::string& text) {
    constexpr int deepest = 8;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > deepest;
        return !tooDeep;
    };
    Json values = Json::parse(text, watchDepth, false);
    return values.is_object() && !tooDeep ? values : Json(Json::value_t::discarded);
}

void setAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".unreadable";
    for (int n = 2; fs::exists(aside, error); ++n)
        aside = file.string() + ".unreadable-" + std::to_string(n);
    fs::rename(file, aside, error);
    logLine(file.string() + " cannot be read" + (error ? "" : "; it is kept as " + aside.filename().string()));
}

/// The file's text, or none for values that it cannot hold: text that is not UTF-8.
std::optional<std::string> textOf(const Json& values) {
    try {
        return values.dump(1) + "\n";
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

const std::error_code notText = std::make_error_code(std::errc::illegal_byte_sequence);

} // namespace

/// Puts stores on the disk in the order asked, on a thread of its own, and keeps how each write went until the game
/// asks. Of the changes to one file that are still waiting, only the latest is made.
class StoreWriter {
public:
    struct Outcome {
        fs::path file;
        std::optional<std::error_code> error; ///< none if it proves nothing, as a removal of what is not there
    };
    using Watch = std::function<void(const Action&)>;

    StoreWriter() : thread_([this] { work(); }) {}
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    ~StoreWriter() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    /// Without text, the file is removed.
    void change(const fs::path& file, std::optional<std::string> text) {
        {
            const std::scoped_lock lock(mutex_);
            const auto waiting = std::ranges::find(jobs_, file, &Job::file);
            if (waiting != jobs_.end())
                waiting->text = std::move(text);
            else
                jobs_.push_back({file, std::move(text)});
        }
        wake_.notify_one();
    }

    void finish() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }

    std::vector<Outcome> takeOutcomes() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(outcomes_, {});
    }

    void watch(Watch watch) {
        const std::scoped_lock lock(mutex_);
        watch_ = std::move(watch);
    }

private:
    struct Job {
        fs::path file;
        std::optional<std::string> text;
    };

    void work() {
        // Woken by a frame, it waits for the end of that frame rather than take its processor.
        const sched_param unchanged{};
        pthread_setschedparam(pthread_self(), SCHED_BATCH, &unchanged);
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty())
                return;
            const Job job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            const Watch watch = watch_;
            lock.unlock();
            Outcome outcome{job.file, carryOut(job, watch)};
            lock.lock();
            busy_ = false;
            outcomes_.push_back(std::move(outcome));
            done_.notify_all();
        }
    }

    /// Whatever goes wrong is a failed write, which the game hears of as of any other. A file that cannot be written
    /// is logged once, and again only after it has been written meanwhile.
    std::optional<std::error_code> carryOut(const Job& job, const Watch& watch) {
        std::optional<std::error_code> outcome;
        std::string why;
        try {
            const Action write = [&] { outcome = job.text ? replaced(job.file, *job.text) : removed(job.file); };
            if (watch)
                watch(write);
            else
                write();
        } catch (const std::exception& failure) {
            outcome = std::make_error_code(std::errc::io_error);
            why = failure.what();
        } catch (...) {
            outcome = std::make_error_code(std::errc::io_error);
        }
        if (!outcome)
            return outcome;
        if (!*outcome)
            failing_.erase(job.file);
        else if (failing_.insert(job.file).second)
            logLine(job.file.string() + (job.text ? " cannot be written: " : " cannot be removed: ") +
                    (why.empty() ? outcome->message() : why));
        return outcome;
    }

    static std::error_code replaced(const fs::path& file, const std::string& text) {
        std::error_code error;
        replaceFile(file, text, error);
        return error;
    }

    /// None if there was nothing to remove, which says nothing of whether the folder can be written.
    static std::optional<std::error_code> removed(const fs::path& file) {
        std::error_code error;
        if (!fs::exists(file, error) && !error)
            return std::nullopt;
        removeFile(file, error);
        return error;
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Job> jobs_;
    std::vector<Outcome> outcomes_;
    bool busy_ = false;
    bool stopping_ = false;
    Watch watch_;
    std::set<fs::path> failing_; ///< only the thread sees it
    std::thread thread_;         ///< last, so that all that it uses is there
};

Store::Store(fs::path file, Stores* owner)
    : file_(std::move(file)), owner_(owner), values_(std::make_unique<Json>(Json::object())) {
    std::error_code error;
    if (!fs::exists(file_, error))
        return;
    if (Json values = parseRecord(readFile(file_).value_or("")); values.is_discarded())
        setAside(file_);
    else
        *values_ = std::move(values);
}

Store::~Store() = default;

const Json& Store::get(const std::string& key) const {
    static const Json absent;
    const auto found = values_->find(key);
    return found == values_->end() ? absent : *found;
}

void Store::set(const std::string& key, Json value) {
    (*values_)[key] = std::move(value);
}

void Store::assign(Json values) {
    *values_ = std::move(values);
}

std::size_t Store::size() const {
    return values_->size();
}

bool Store::handToWriter() {
    std::optional<std::string> text = textOf(*values_);
    if (!text)
        return written(notText, " cannot be written: ");
    owner_->writer_->change(file_, std::move(text));
    return true;
}

bool Store::flush() {
    if (owner_) {
        // Not through flushSoon, whose look at the writer could take this very write's outcome before it is waited for.
        const bool handed = handToWriter();
        return owner_->finishWritingTo(file_) && handed;
    }
    std::error_code error;
    if (const std::optional<std::string> text = textOf(*values_))
        replaceFile(file_, *text, error);
    else
        error = notText;
    return written(error, " cannot be written: ");
}

void Store::flushSoon() {
    if (!owner_) {
        flush();
        return;
    }
    const Action handOver = [this] {
        handToWriter();
        owner_->hearFromWriter();
    };
    if (owner_->handing_)
        owner_->handing_(handOver);
    else
        handOver();
}

bool Store::clear() {
    *values_ = Json::object();
    if (owner_) {
        owner_->writer_->change(file_, std::nullopt);
        return owner_->finishWritingTo(file_);
    }
    std::error_code error;
    if (!fs::exists(file_, error) && !error)
        return true; // which says nothing of whether the folder can be written
    removeFile(file_, error);
    return written(error, " cannot be removed: ");
}

bool Store::written(const std::error_code& error, const char* failure) const {
    if (error)
        logLine(file_.string() + failure + error.message());
    if (owner_)
        owner_->note(error);
    return !error;
}

Stores::Stores(fs::path folder) : folder_(std::move(folder)), writer_(std::make_unique<StoreWriter>()) {}

Stores::~Stores() = default;

void Stores::check() {
    std::error_code error;
    if (fs::create_directories(folder_, error); !error && ::access(folder_.c_str(), W_OK) != 0)
        error.assign(errno, std::generic_category());
    if (error)
        logLine(folder_.string() + " cannot be written: " + error.message());
    note(error);
}

const std::optional<WriteFailure>& Stores::failing() {
    hearFromWriter();
    return failing_;
}

void Stores::finishWriting() {
    finishWritingTo({});
}

bool Stores::finishWritingTo(const fs::path& file, bool waiting) {
    if (waiting)
        writer_->finish();
    bool written = true;
    for (const StoreWriter::Outcome& outcome : writer_->takeOutcomes()) {
        if (outcome.error)
            note(*outcome.error);
        if (outcome.file == file)
            written = !outcome.error || !*outcome.error;
    }
    return written;
}

void Stores::watch(StoreWatch watch) {
    handing_ = std::move(watch.handing);
    writer_->watch(std::move(watch.writing));
}

void Stores::note(const std::error_code& error) {
    if (!error) {
        failing_.reset();
        return;
    }
    failing_ = WriteFailure{folder_, error.message()};
    if (listener_)
        listener_(*failing_);
}

} // namespace pellivant

#include "platform/store.h"

#include "platform/files.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace pellivant {
namespace {

using Maker = std::shared_ptr<const std::function<Json()>>;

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

void replaceWith(const fs::path& file, const Json& values, std::error_code& error) {
    try {
        replaceFile(file, values.dump(1) + "\n", error);
    } catch (const nlohmann::json::exception&) { // text that is not UTF-8
        error = std::make_error_code(std::errc::illegal_byte_sequence);
    }
}

} // namespace

/// Puts stores on the disk in the order asked, on a thread of its own, and keeps how each write went until the game
/// asks. Of the changes to one file that are still waiting, only the latest is made.
class StoreWriter {
public:
    struct Outcome {
        fs::path file;
        std::optional<std::error_code> error; ///< none if it proves nothing, as a removal of what is not there
    };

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

    /// Without a way to make its values, the file is removed.
    void change(const fs::path& file, Maker make) {
        {
            const std::scoped_lock lock(mutex_);
            ++traffic_.asked;
            const auto waiting = std::ranges::find(jobs_, file, &Job::file);
            if (waiting != jobs_.end())
                waiting->make = std::move(make);
            else
                jobs_.push_back({file, std::move(make)});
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

    Stores::Traffic traffic() {
        const std::scoped_lock lock(mutex_);
        return traffic_;
    }

private:
    struct Job {
        fs::path file;
        Maker make;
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
            lock.unlock();
            const auto start = std::chrono::steady_clock::now();
            Outcome outcome{job.file, carryOut(job)};
            const std::chrono::duration<Milliseconds, std::milli> spent = std::chrono::steady_clock::now() - start;
            lock.lock();
            busy_ = false;
            ++traffic_.written;
            traffic_.writing += spent.count();
            outcomes_.push_back(std::move(outcome));
            done_.notify_all();
        }
    }

    /// A file that cannot be written is logged once, and again only after it has been written meanwhile.
    std::optional<std::error_code> carryOut(const Job& job) {
        std::error_code error;
        if (job.make) {
            replaceWith(job.file, (*job.make)(), error);
        } else {
            if (!fs::exists(job.file, error) && !error)
                return std::nullopt; // which says nothing of whether the folder can be written
            removeFile(job.file, error);
        }
        if (!error)
            failing_.erase(job.file);
        else if (failing_.insert(job.file).second)
            logLine(job.file.string() + (job.make ? " cannot be written: " : " cannot be removed: ") + error.message());
        return error;
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Job> jobs_;
    std::vector<Outcome> outcomes_;
    bool busy_ = false;
    bool stopping_ = false;
    Stores::Traffic traffic_;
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

const Json& Store::values() const {
    if (make_)
        *values_ = (*std::exchange(make_, {}))();
    return *values_;
}

const Json& Store::get(const std::string& key) const {
    static const Json absent;
    const auto found = values().find(key);
    return found == values_->end() ? absent : *found;
}

void Store::set(const std::string& key, Json value) {
    values();
    (*values_)[key] = std::move(value);
}

void Store::assign(Json values) {
    make_ = {};
    *values_ = std::move(values);
}

void Store::assign(std::function<Json()> make) {
    make_ = std::make_shared<const std::function<Json()>>(std::move(make));
}

std::size_t Store::size() const {
    return values().size();
}

void Store::handToWriter() const {
    owner_->writer_->change(
        file_, make_ ? make_ : std::make_shared<const std::function<Json()>>([copy = *values_] { return copy; }));
}

bool Store::flush() {
    if (owner_) {
        // Not through flushSoon, whose look at the writer could take this very write's outcome before it is waited for.
        handToWriter();
        return owner_->finishWritingTo(file_);
    }
    std::error_code error;
    replaceWith(file_, values(), error);
    return written(error, " cannot be written: ");
}

void Store::flushSoon() {
    if (!owner_) {
        flush();
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    handToWriter();
    owner_->hearFromWriter();
    ++owner_->handed_.soon;
    owner_->handed_.handing +=
        std::chrono::duration<Milliseconds, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool Store::clear() {
    make_ = {};
    *values_ = Json::object();
    if (owner_) {
        owner_->writer_->change(file_, {});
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

Stores::Traffic Stores::traffic() const {
    Traffic traffic = writer_->traffic();
    traffic.soon = handed_.soon;
    traffic.handing = handed_.handing;
    return traffic;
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

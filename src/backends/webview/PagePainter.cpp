/*
 * Paints pages in a separate program, one process per order, with the HTML passed and the page
 * returned through files in memory. paint() starts the process and returns a handle; poll() must
 * be called regularly, for answers come from there alone. The handle owns the order and the job
 * only watches it, so dropping the handle cancels the job, which the next poll() kills.
 */
#include "backends/webview/PagePainter.h"

#include "backends/webview/PaintedPage.h"
#include "platform/core/Trace.h"

#include <csignal>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumo {
namespace {

struct Order : Subscription {
    PagePainter::Callback onDone;
};

/// A file in memory. Unlike a pipe it never fills up, so neither side waits for the other.
class MemoryFile {
public:
    // A failed memfd_create gives -1, on which pwrite also gives -1, so even an empty file then
    // counts as not whole.
    explicit MemoryFile(std::string_view content = {})
        : descriptor_(memfd_create("lumo-page", MFD_CLOEXEC))
        , isWhole_(pwrite(descriptor_, content.data(), content.size(), 0) == std::ssize(content))
    {
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { close(descriptor_); }

    int descriptor() const { return descriptor_; }
    bool isWhole() const { return isWhole_; }

private:
    int descriptor_;
    bool isWhole_;
};

/// The id of the new process; 0 when it could not be started.
pid_t spawn(std::vector<std::string> arguments, const MemoryFile& input, const MemoryFile& output)
{
    if (!input.isWhole() || !output.isWhole())
        return 0;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The copies made by dup2 do not carry the close-on-exec flag, so the program keeps just these
    // two and standard error.
    posix_spawn_file_actions_adddup2(&files, input.descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output.descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t process = 0;
    const int failure = posix_spawn(&process, argv.front(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return failure ? 0 : process;
}

} // namespace

/// One run of the painting program, which ends itself when its time is up.
class PagePainter::Job {
public:
    Job(std::weak_ptr<Order> order, const PageSource& source, Size viewport,
        std::chrono::milliseconds timeLimit)
        : order_(std::move(order))
        , process_(
              spawn({LUMO_PAGE_PAINTER, source.url, std::to_string(static_cast<int>(viewport.width)),
                        std::to_string(static_cast<int>(viewport.height)), std::to_string(timeLimit.count())},
                  MemoryFile(source.html), output_))
    {
    }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job()
    {
        stop();
        if (process_)
            waitpid(process_, nullptr, 0);
    }

    bool isCancelled() const { return order_.expired(); }

    void stop() const
    {
        if (process_)
            kill(process_, SIGKILL);
    }

    bool hasEnded()
    {
        // waitpid gives 0 only while the process runs. The id is cleared once collected, as the
        // system may give it to another process, which stop() would then kill. A process that
        // never started has id 0 and counts as ended, so its order is answered at the next poll().
        if (process_ && waitpid(process_, nullptr, WNOHANG) != 0)
            process_ = 0;
        return !process_;
    }

    void answer() const
    {
        // Locked for the whole call, so that the order and its callback live on when the callback
        // drops the handle.
        const auto order = order_.lock();
        if (!order)
            return;
        order->isActive = false;
        std::optional<PaintedPage> page = PaintedPage::read(output_.descriptor());
        if (!page)
            trace(LUMO_PAGE_PAINTER " gave no page");
        order->onDone(page ? std::make_shared<PaintedPage>(std::move(*page)) : nullptr);
    }

private:
    std::weak_ptr<Order> order_;
    // Must stay ahead of process_, whose initialiser passes it to spawn().
    MemoryFile output_;
    pid_t process_;
};

PagePainter::PagePainter(std::chrono::milliseconds timeLimit)
    : timeLimit_(timeLimit)
{
}

PagePainter::~PagePainter() = default;

Handle PagePainter::paint(const PageSource& source, Size viewport, Callback onDone)
{
    auto order = std::make_shared<Order>();
    order->onDone = std::move(onDone);
    // onDone is not called from here even if the start fails, so the caller can store its handle
    // before an answer comes.
    jobs_.emplace_back(order, source, viewport, timeLimit_);
    return Handle(std::move(order));
}

void PagePainter::poll()
{
    // A job that an answer adds joins the end of the list, which leaves the walk valid.
    for (auto job = jobs_.begin(); job != jobs_.end();) {
        if (job->isCancelled())
            job->stop();
        if (job->hasEnded()) {
            job->answer();
            job = jobs_.erase(job);
        } else {
            ++job;
        }
    }
}

bool PagePainter::isBusy() const
{
    // Cancelled jobs do not count, though they stay listed until a poll() finds them ended.
    return !std::ranges::all_of(jobs_, &Job::isCancelled);
}

} // namespace lumo

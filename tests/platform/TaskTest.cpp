/*
 * Drives coroutine tasks through a world tick by tick and checks when they resume, on which
 * thread, and where their failures go. Most tests follow one path: a completion source hands out a
 * task, a coroutine awaiting it is started on a world, the source is completed, and a tick lets
 * the coroutine go on. Coroutines report into locals they hold by reference, so those locals must
 * live as long as the frame can run. The last tests cover quitting, a destroyed world and a task
 * never started.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/Task.h"
#include "platform/World.h"

namespace {

using eng::StartTask;
using eng::Task;
using eng::TaskCompletionSource;

class MyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr float kFrame = 1.f / 60.f;

// Puts a second coroutine frame between the source and the awaiter. A result of 4 comes out as 8;
// an exception from the await is not caught here, so it passes on to whoever awaits this task.
Task<int> Twice(Task<int> inner) { co_return 2 * co_await std::move(inner); }

Task<void> Record(Task<int> inner, std::vector<std::string>& journal) {
  // The MyError handler has to come first: the type derives from std::exception through
  // runtime_error, so the general handler would take it and the journal could not show that the
  // type survived.
  try {
    const int v = co_await std::move(inner);
    journal.push_back("value " + std::to_string(v));
  } catch (const MyError& e) {
    journal.push_back(std::string("MyError ") + e.what());
  } catch (const std::exception& e) {
    journal.push_back(std::string("other ") + e.what());
  }
}

Task<int> Immediate(int v) { co_return v; }
Task<int> Fails() {
  throw MyError("child");
  // Never reached, yet its co_return makes the function a coroutine. Without it the throw would
  // leave the plain call itself, before Record had a task to await.
  co_return 0;
}

TEST(TaskTest, AwaiterResumesThroughTheQueueNeverInsideTheCompletion) {
  eng::World world;
  TaskCompletionSource<int> source;
  std::vector<std::string> journal;
  StartTask(world, Record(source.task(), journal));
  EXPECT_TRUE(journal.empty());

  EXPECT_TRUE(source.SetResult(21));
  EXPECT_FALSE(source.SetResult(5));  // only the first completion counts
  EXPECT_TRUE(journal.empty()) << "resumed inside SetResult";
  world.Tick(kFrame);
  EXPECT_EQ(journal, std::vector<std::string>{"value 21"});
}

TEST(TaskTest, CompletionFromAnotherThreadResumesOnTheMainThread) {
  eng::World world;
  TaskCompletionSource<std::string> source;
  std::thread::id resumedOn;
  std::string got;
  auto body = [](Task<std::string> t, std::string& out, std::thread::id& on) -> Task<void> {
    out = co_await std::move(t);
    on = std::this_thread::get_id();
  };
  StartTask(world, body(source.task(), got, resumedOn));
  std::thread worker([&] { source.SetResult("from worker"); });
  // Once joined, the completion has certainly happened and the reads below cannot race with the
  // worker.
  worker.join();
  EXPECT_TRUE(got.empty());
  world.Tick(kFrame);
  EXPECT_EQ(got, "from worker");
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST(TaskTest, FailuresRethrowWithTheirOwnType) {
  struct Case {
    const char* name;
    std::function<Task<int>(TaskCompletionSource<int>&)> make;
    std::function<void(TaskCompletionSource<int>&)> complete;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"source MyError", [](auto& s) { return s.task(); },
       [](auto& s) { s.SetException(MyError("sdk")); }, "MyError sdk"},
      {"source other", [](auto& s) { return s.task(); },
       [](auto& s) { s.SetException(std::logic_error("x")); }, "other x"},
      {"through a coroutine", [](auto& s) { return Twice(s.task()); },
       [](auto& s) { s.SetException(MyError("deep")); }, "MyError deep"},
      {"coroutine value", [](auto& s) { return Twice(s.task()); }, [](auto& s) { s.SetResult(4); },
       "value 8"},
      {"child throws at once", [](auto&) { return Fails(); }, [](auto&) {}, "MyError child"},
      {"child returns at once", [](auto&) { return Immediate(3); }, [](auto&) {}, "value 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::World world;
    eng::LogCapture log;
    TaskCompletionSource<int> source;
    std::vector<std::string> journal;
    StartTask(world, Record(c.make(source), journal));
    c.complete(source);
    // Holds for the last two cases as well, whose child needs nothing from the source: Record
    // still goes on only during a tick.
    EXPECT_TRUE(journal.empty()) << "resumed inside the completing call";
    // The Twice cases need two resumptions in a row, first Twice and then Record. Spare ticks
    // would also bring out a second entry if anything resumed twice.
    for (int i = 0; i < 3; ++i) world.Tick(kFrame);
    EXPECT_EQ(journal, std::vector<std::string>{c.expected});
    EXPECT_TRUE(log.Lines().empty()) << "an awaited failure is the awaiter's to report";
    EXPECT_EQ(world.taskHost()->pendingFrames(), 0u);
  }
}

TEST(TaskTest, AlreadyCompleteTaskGoesOnAtOnce) {
  eng::World world;
  TaskCompletionSource<int> source;
  // Completed before anyone awaits, so the await finds a result ready and the journal is filled
  // before any tick.
  source.SetResult(7);
  std::vector<std::string> journal;
  StartTask(world, Record(source.task(), journal));
  EXPECT_EQ(journal, std::vector<std::string>{"value 7"});
  EXPECT_TRUE(source.task().done());
  EXPECT_EQ(source.task().Get(), 7);
}

TEST(TaskTest, UnawaitedFailureOfAStartedTaskIsLoggedOnce) {
  eng::World world;
  eng::LogCapture log;
  TaskCompletionSource<int> source;
  auto body = [](Task<int> t) -> Task<void> { co_await std::move(t); };
  StartTask(world, body(source.task()));
  source.SetException(MyError("lost"));
  world.Tick(kFrame);
  world.Tick(kFrame);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("lost"));
}

// Sets a flag when its frame is freed.
struct FreedFlag {
  std::shared_ptr<bool> freed;
  ~FreedFlag() {
    if (freed) *freed = true;
  }
};

TEST(TaskTest, StartedTaskOutlivesTheScriptThatStartedIt) {
  eng::World world;
  struct Starter : eng::Script<Starter> {};
  eng::GameObject& o = world.CreateObject("starter");
  o.AddComponent<Starter>();
  TaskCompletionSource<int> source;
  std::vector<std::string> journal;
  // The task is started on the world, not on the object, so destroying the object in between
  // leaves it waiting for its result.
  StartTask(world, Record(source.task(), journal));
  world.Destroy(&o);
  world.Tick(kFrame);
  source.SetResult(1);
  world.Tick(kFrame);
  EXPECT_EQ(journal, std::vector<std::string>{"value 1"});
}

TEST(TaskTest, PendingFramesAreFreedAtQuitAndNeverResumed) {
  auto freed = std::make_shared<bool>(false);
  bool resumed = false;
  TaskCompletionSource<int> source;
  auto body = [](Task<int> t, std::shared_ptr<bool> flag, bool& after) -> Task<void> {
    // Lives in the suspended frame, so without a resume its destructor runs only if the frame
    // itself is destroyed. The flag thus proves freeing, while `after` proves the body never went
    // on.
    FreedFlag guard{std::move(flag)};
    co_await std::move(t);
    after = true;
  };
  {
    eng::World world;
    StartTask(world, body(Twice(source.task()), freed, resumed));
    EXPECT_EQ(world.taskHost()->pendingFrames(), 2u);  // the body and the awaited coroutine
    world.Quit();
    EXPECT_TRUE(*freed);
    EXPECT_EQ(world.taskHost()->pendingFrames(), 0u);
    source.SetResult(1);  // after quit: dropped
    world.Tick(kFrame);
    // Nothing starts after quit either.
    bool ran = false;
    auto mark = [](bool& r) -> Task<void> {
      r = true;
      co_return;
    };
    StartTask(world, mark(ran));
    EXPECT_FALSE(ran);
  }
  // A completion after the world is gone is dropped too.
  TaskCompletionSource<int> late;
  {
    eng::World world;
    StartTask(world, body(late.task(), std::make_shared<bool>(false), resumed));
  }
  std::thread worker([&] { late.SetResult(2); });
  worker.join();
  EXPECT_FALSE(resumed);
}

// Work posted through the host from another thread runs on the main thread at
// the next drain; once the world is gone, a late post is dropped, not a crash.
TEST(TaskTest, HostPostsRunOnTheMainThreadUntilTheWorldIsGone) {
  std::vector<std::thread::id> ran;
  std::shared_ptr<eng::TaskHost> host;
  {
    eng::World world;
    // Sharing ownership keeps the host itself alive past the world, so the late post below has a
    // valid object to call.
    host = world.taskHost();
    std::thread worker([&] { host->Post([&] { ran.push_back(std::this_thread::get_id()); }); });
    worker.join();
    EXPECT_TRUE(ran.empty());
    world.Tick(kFrame);
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0], std::this_thread::get_id());
  }
  std::thread late([&] { host->Post([&] { ran.push_back(std::this_thread::get_id()); }); });
  late.join();
  EXPECT_EQ(ran.size(), 1u);
}

TEST(TaskTest, UnstartedTaskIsFreedWithItsObject) {
  auto held = std::make_shared<int>(0);
  auto body = [](std::shared_ptr<int> p) -> Task<void> {
    ++*p;
    co_return;
  };
  {
    // Calling the coroutine only builds its frame; the body waits for a start, so the counter
    // stays 0. The two owners are `held` and the frame's copy.
    Task<void> t = body(held);
    EXPECT_EQ(held.use_count(), 2);  // the frame keeps its parameter
  }
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_EQ(*held, 0);  // never ran
}

}  // namespace

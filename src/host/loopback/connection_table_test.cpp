#include "host/loopback/connection_table.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

namespace quor {
namespace {

// Connections named by letters: the server's end goes into the table, the peer's end shows
// whether the table shut it.
class Connections {
 public:
  explicit Connections(ConnectionTable& table) : table_(table) {}
  ~Connections() {
    for (const auto& [name, ends] : ends_) {
      if (!removed_.contains(name)) table_.remove(ends.server);
      close(ends.peer);
    }
  }

  bool add(const std::string& name) {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) throw std::runtime_error("socketpair");
    ends_[name] = {pair[0], pair[1]};
    // Each begins its wait after the one before: the table compares how long they have waited.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (table_.add(pair[0])) return true;
    close(pair[0]);
    removed_.insert(name);
    return false;
  }
  int fd(const std::string& name) const { return ends_.at(name).server; }

  // The names whose connections the table has shut since the last look; their threads would
  // now remove them.
  std::string shut() {
    std::string names;
    for (const auto& [name, ends] : ends_) {
      char byte;
      if (removed_.contains(name) || recv(ends.peer, &byte, 1, MSG_DONTWAIT) != 0) continue;
      names += name;
      table_.remove(ends.server);
      removed_.insert(name);
    }
    return names;
  }

 private:
  struct Ends {
    int server;
    int peer;
  };
  ConnectionTable& table_;
  std::map<std::string, Ends> ends_;
  std::set<std::string> removed_;
};

TEST(ConnectionTable, AtTheCapTheLongestWaitingStrangerMakesRoomThenThePageAndNeverACall) {
  ConnectionTable table(3);
  Connections connections(table);
  ASSERT_TRUE(connections.add("a"));
  ASSERT_TRUE(connections.add("b"));
  table.carries_call(connections.fd("b"));  // the page's, kept open between its calls
  ASSERT_TRUE(connections.add("c"));
  EXPECT_EQ(connections.shut(), "");

  // Each newcomer takes the place of the stranger that has waited longest, not the page's.
  ASSERT_TRUE(connections.add("d"));
  EXPECT_EQ(connections.shut(), "a");
  ASSERT_TRUE(connections.add("e"));
  EXPECT_EQ(connections.shut(), "c");

  // A connection being answered keeps its place however long ago it began.
  table.waiting(connections.fd("d"), false);
  ASSERT_TRUE(connections.add("f"));
  EXPECT_EQ(connections.shut(), "e");

  // With no stranger waiting, the page's idle connection goes; with none waiting at all, the
  // newcomer is turned away.
  table.waiting(connections.fd("f"), false);
  ASSERT_TRUE(connections.add("g"));
  EXPECT_EQ(connections.shut(), "b");
  table.waiting(connections.fd("g"), false);
  EXPECT_FALSE(connections.add("h"));
  EXPECT_EQ(connections.shut(), "");

  // A stranger that waits again after its answer can be shut again.
  table.waiting(connections.fd("d"), true);
  ASSERT_TRUE(connections.add("i"));
  EXPECT_EQ(connections.shut(), "d");
}

}  // namespace
}  // namespace quor

// The HTTP request against servers the tests start on 127.0.0.1, and the HTTP
// date.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "TempDir.h"
#include "platform/Http.h"
#include "platform/HttpDate.h"
#include "platform/ScopedTimeZone.h"
#include "platform/TestHttpServer.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr const char* kDate = "Tue, 15 Nov 1994 08:12:31 GMT";

HttpResult Get(const std::string& url, milliseconds deadline = milliseconds(3000),
               const fs::path& caFile = {}) {
  return HttpGet(url, deadline, caFile);
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// A folder per test, removed afterwards.
class HttpTest : public ::testing::Test {
 protected:
  TempDir temp_;
  const fs::path dir_ = temp_.path();
};

TEST_F(HttpTest, HeaderNamesMatchInAnyCase) {
  for (const char* name : {"Date", "date", "DATE", "dAtE"}) {
    SCOPED_TRACE(name);
    TestHttpServer server(std::string("HTTP/1.1 200 OK\r\n") + name + ":  " + kDate +
                          " \r\nContent-Length: 0\r\n\r\n");
    const HttpResult r = Get(server.Url());
    ASSERT_TRUE(r.ok()) << HttpFailureName(r.failure);
    EXPECT_EQ(r.response->status, 200);
    EXPECT_EQ(r.response->Header("Date"), kDate);
    EXPECT_EQ(r.response->Header("DATE"), kDate);
  }
}

TEST_F(HttpTest, AnswersBelow400CarryTheirHeadersAndRedirectsAreNotFollowed) {
  TestHttpServer server(std::string("HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\nDate: ") +
                        kDate + "\r\nContent-Length: 5\r\n\r\nmoved");
  const HttpResult r = Get(server.Url());
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.response->status, 302);
  EXPECT_EQ(r.response->Header("date"), kDate);
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(HttpTest, ABodyIsNotReadAndNoDateHeaderIsNoValue) {
  TestHttpServer server("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" +
                        std::string(100000, 'x'));
  const HttpResult r = Get(server.Url());
  ASSERT_TRUE(r.ok()) << HttpFailureName(r.failure);
  EXPECT_FALSE(r.response->Header("Date"));
}

TEST_F(HttpTest, FailuresAreKinds) {
  struct Case {
    const char* name;
    std::string answer;
    HttpFailure failure;
  };
  const Case cases[] = {
      {"not found", std::string("HTTP/1.1 404 Not Found\r\nDate: ") + kDate + "\r\n\r\n",
       HttpFailure::Status},
      {"server error", "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n", HttpFailure::Status},
      {"garbage", "this is not http at all\r\n\r\n", HttpFailure::Broken},
      {"headers too long", "HTTP/1.1 200 OK\r\n" + std::string(70000, 'a') + ": b\r\n\r\n",
       HttpFailure::Broken},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHttpServer server(c.answer);
    const HttpResult r = Get(server.Url());
    EXPECT_EQ(r.failure, c.failure) << HttpFailureName(r.failure);
  }
}

TEST_F(HttpTest, AServerThatNeverAnswersTimesOutWithinTheDeadline) {
  TestHttpServer server("");  // reads the request, answers nothing
  const auto start = std::chrono::steady_clock::now();
  const HttpResult r = Get(server.Url(), milliseconds(300));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(r.failure, HttpFailure::Timeout);
  EXPECT_FALSE(r.response);
  EXPECT_LT(took, std::chrono::seconds(3));  // the deadline, not some default, ended it
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(HttpTest, NothingListeningIsNoConnection) {
  // A port that was just free: bind, read the port, close.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  const HttpResult r = Get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/");
  EXPECT_EQ(r.failure, HttpFailure::NoConnection);
}

TEST_F(HttpTest, TlsTrustsOnlyWhatItIsToldToAndChecksTheHostName) {
  const TestCertificate cert(dir_ / "loopback.pem", "IP:127.0.0.1");
  const std::string answer = std::string("HTTP/1.1 200 OK\r\nDate: ") + kDate + "\r\n\r\n";
  {
    TestHttpServer server(answer, &cert);
    const HttpResult trusted = Get(server.Url(), milliseconds(3000), cert.pemFile());
    ASSERT_TRUE(trusted.ok()) << HttpFailureName(trusted.failure);
    EXPECT_EQ(trusted.response->Header("Date"), kDate);
  }
  {
    TestHttpServer server(answer, &cert);
    EXPECT_EQ(Get(server.Url()).failure, HttpFailure::Tls);  // the system's authorities
  }
  {
    const TestCertificate other(dir_ / "other.pem", "DNS:example.invalid");
    TestHttpServer server(answer, &other);
    EXPECT_EQ(Get(server.Url(), milliseconds(3000), other.pemFile()).failure, HttpFailure::Tls);
  }
}

TEST_F(HttpTest, RefusedAddressesAreNeverSent) {
  TestHttpServer server(std::string("HTTP/1.1 200 OK\r\nDate: ") + kDate + "\r\n\r\n");
  const std::string port = std::to_string(server.port());
  for (const std::string& url : std::vector<std::string>{
           "", "not a url", "http://192.0.2.1:" + port + "/", "ftp://127.0.0.1:" + port + "/",
           "file:///etc/passwd", "http://user:secret@127.0.0.1:" + port + "/",
           "https://user@127.0.0.1:" + port + "/"}) {
    SCOPED_TRACE(url);
    EXPECT_EQ(Get(url, milliseconds(500)).failure, HttpFailure::Refused);
  }
  EXPECT_TRUE(server.requests().empty());
  for (const char* host : {"127.0.0.1", "localhost"}) {
    SCOPED_TRACE(host);
    EXPECT_TRUE(Get(std::string("http://") + host + ":" + port + "/").ok());
  }
}

TEST_F(HttpTest, SendsNoCredentialsCookiesOrNetrcLogin) {
  // A netrc for the server in a HOME of our own, and a server that sets a cookie.
  {
    std::ofstream netrc(dir_ / ".netrc");
    netrc << "machine 127.0.0.1 login someone password secret\ndefault login a password b\n";
  }
  fs::permissions(dir_ / ".netrc", fs::perms::owner_read | fs::perms::owner_write);
  TestHttpServer server(std::string("HTTP/1.1 401 Unauthorized\r\nSet-Cookie: id=1\r\n") +
                        "WWW-Authenticate: Basic realm=\"x\"\r\nDate: " + kDate + "\r\n\r\n");
  {
    const ScopedEnv home("HOME", dir_.c_str());
    EXPECT_EQ(Get(server.Url()).failure, HttpFailure::Status);
    EXPECT_EQ(Get(server.Url()).failure, HttpFailure::Status);
  }
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  for (const std::string& head : requests) {
    EXPECT_EQ(Lower(head).find("authorization:"), std::string::npos) << head;
    EXPECT_EQ(Lower(head).find("cookie:"), std::string::npos) << head;
  }
}

TEST(HttpDateTest, ReadsTheRfc1123Form) {
  using namespace std::chrono;
  EXPECT_EQ(ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"),
            sys_days{1994y / November / 6} + hours{8} + minutes{49} + seconds{37});
  EXPECT_EQ(ParseHttpDate("  Thu, 29 Feb 2024 23:59:59 GMT "),
            sys_days{2024y / February / 29} + hours{23} + minutes{59} + seconds{59});
  for (const char* bad :
       {"", "garbage", "Sun, 06 Nov 1994 08:49:37 UTC", "Sunday, 06-Nov-94 08:49:37 GMT",
        "Sun Nov  6 08:49:37 1994", "Sun, 06 Nov 1994 08:49:37", "Xyz, 06 Nov 1994 08:49:37 GMT",
        "Sun, 06 Now 1994 08:49:37 GMT", "Sun, 31 Feb 2023 08:49:37 GMT",
        "Sun, 00 Nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 24:00:00 GMT",
        "Sun, 06 Nov 1994 08:60:00 GMT", "Sun, 6 Nov 1994 08:49:37 GMT ",
        "Sun, 06 Nov 1994 08:49:3x GMT", "Sun, 06 Nov 19a4 08:49:37 GMT"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseHttpDate(bad));
  }
}

TEST(HttpDateTest, TheDayOfTheMonthIsTakenInTheLocalZone) {
  struct Case {
    const char* zone;
    const char* date;
    const char* day;
  };
  const Case cases[] = {
      {"UTC0", "Sun, 06 Nov 1994 23:30:00 GMT", "06"},
      {"CST-8", "Sun, 06 Nov 1994 23:30:00 GMT", "07"},  // 8 hours east: the next day
      {"EST5", "Mon, 07 Nov 1994 03:00:00 GMT", "06"},   // 5 hours west: the day before
      {"UTC0", "Wed, 01 Mar 2023 00:00:00 GMT", "01"},
      {"EST5", "Wed, 01 Mar 2023 00:00:00 GMT", "28"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.date);
    const ScopedTimeZone zone(c.zone);
    const auto t = ParseHttpDate(c.date);
    ASSERT_TRUE(t);
    EXPECT_EQ(LocalDayOfMonth(*t), c.day);
  }
}

}  // namespace
}  // namespace eng

#pragma once
// One blocking HTTP GET, made for reading response headers (the network date).
//
// - One total deadline covers name lookup, connect, TLS and the headers; the
//   body is never read.
// - TLS verifies the peer's certificate and the host name. `caFile` replaces
//   the system's trusted authorities (tests trust their own certificate).
// - Anonymous: no credentials (a URL with a user part is refused), no
//   cookies, no netrc, no authentication headers; redirects are not followed.
// - Only https, except plain http to a loopback address (127.x.x.x, ::1,
//   localhost), which tests use.
// - Never throws. A failure is a kind; nothing it reports carries the URL.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

enum class HttpFailure {
  None,
  Refused,       // the URL was not sent: malformed, a user part, not https (nor loopback http)
  NoConnection,  // name lookup or connect failed, or the connection broke
  Timeout,       // the deadline passed
  Tls,           // TLS handshake or certificate verification failed
  Status,        // the server answered with a status of 400 or more
  Broken,        // the answer was not a readable HTTP response
};

// A fixed name of the kind ("time-out", …), for log lines.
const char* HttpFailureName(HttpFailure failure);

struct HttpResponse {
  int status = 0;
  std::vector<std::pair<std::string, std::string>> headers;  // in arrival order, values trimmed
  // The first header of that name, matched without regard to ASCII case.
  std::optional<std::string> Header(std::string_view name) const;
};

struct HttpResult {
  HttpFailure failure = HttpFailure::None;
  std::optional<HttpResponse> response;  // set when an answer's headers were read (also Status)
  bool ok() const { return failure == HttpFailure::None; }
};

// `caFile` empty: the system's trusted authorities.
HttpResult HttpGet(const std::string& url, std::chrono::milliseconds deadline,
                   const std::filesystem::path& caFile = {}) noexcept;

}  // namespace eng

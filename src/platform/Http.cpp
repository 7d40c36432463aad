/*
 * Runs one blocking GET through libcurl and reduces it to a status, a header list and a failure
 * kind. HttpGet wraps Perform, which checks the URL, sets up a fresh easy handle and lets curl
 * feed OnHeader and OnBody during the transfer. Either callback can stop the transfer early, so
 * curl's result code has to be read together with the flags that OnHeader leaves in the Collector.
 */
#include "platform/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace eng {
namespace {

// Bounds the header bytes of the whole transfer, interim 1xx responses included, since the running
// count is not reset at a new status line.
constexpr size_t kMaxHeaderBytes = 64 * 1024;

// Concurrent first requests wait here until a single run of curl's process-wide setup has
// finished.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using CurlPtr = std::unique_ptr<CURL, CurlDeleter>;
using UrlPtr = std::unique_ptr<CURLU, UrlDeleter>;

// One part of a parsed URL, or nothing when it is absent.
std::optional<std::string> UrlPart(CURLU* url, CURLUPart part) {
  char* value = nullptr;
  if (curl_url_get(url, part, &value, 0) != CURLUE_OK || value == nullptr) return std::nullopt;
  std::string out(value);
  // libcurl allocated this string, so it has to go back through curl_free.
  curl_free(value);
  return out;
}

// Judges the text of the host alone, without a name lookup.
bool IsLoopbackHost(std::string host) {
  if (host == "localhost") return true;
  // libcurl returns an IPv6 host inside its brackets, which inet_pton does not accept: "[::1]"
  // becomes "::1".
  if (host.size() > 2 && host.front() == '[' && host.back() == ']')
    host = host.substr(1, host.size() - 2);
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return false;
}

// The parsed URL when it may be sent: https, or http to a loopback host; no user part.
UrlPtr AcceptedUrl(const std::string& text) {
  UrlPtr url(curl_url());
  // With no flags given, libcurl rejects text that lacks a scheme instead of assuming one.
  if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return {};
  if (UrlPart(url.get(), CURLUPART_USER) || UrlPart(url.get(), CURLUPART_PASSWORD) ||
      UrlPart(url.get(), CURLUPART_OPTIONS))
    return {};
  const auto scheme = UrlPart(url.get(), CURLUPART_SCHEME);
  const auto host = UrlPart(url.get(), CURLUPART_HOST);
  if (!scheme || !host) return {};
  if (*scheme == "https") return url;
  if (*scheme == "http" && IsLoopbackHost(*host)) return url;
  return {};
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() &&
         (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
    s.remove_prefix(1);
  while (!s.empty() &&
         (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// Lives on Perform's stack and is reached by OnHeader through a raw pointer, so it must outlast
// curl_easy_perform.
struct Collector {
  HttpResponse response;
  size_t bytes = 0;
  bool headersDone = false;  // the blank line after the final response's headers
  // Lets Perform tell OnHeader's own cut-off from other write errors.
  bool tooBig = false;
};

// curl calls this once per complete header line, status line and closing blank line included.
// Returning anything but the line's length stops the transfer with a write error.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& c = *static_cast<Collector*>(user);
  const size_t len = size * count;
  c.bytes += len;
  if (c.bytes > kMaxHeaderBytes) {
    c.tooBig = true;
    return 0;  // aborts the transfer
  }
  // Trimming also removes the CRLF, which is what makes the closing blank line empty.
  const std::string_view line = Trim(std::string_view(data, len));
  if (line.starts_with("HTTP/")) {  // a new response (after a 1xx): start over
    c.response.headers.clear();
    c.headersDone = false;
  } else if (line.empty()) {
    c.headersDone = true;
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
    // Only the first colon splits, so a Date value keeps the colons of its time. Lines without a
    // colon, or with nothing before it, are dropped.
    c.response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                    std::string(Trim(line.substr(colon + 1))));
  }
  return len;
}

// The body is not wanted: the first piece of it ends the transfer.
size_t OnBody(char*, size_t, size_t, void*) { return 0; }

// Used only once Perform has ruled out a usable answer; codes not listed count as Broken.
HttpFailure FailureOf(CURLcode rc) {
  switch (rc) {
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailure::Timeout;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
      return HttpFailure::NoConnection;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_USE_SSL_FAILED:
      return HttpFailure::Tls;
    case CURLE_URL_MALFORMAT:
      return HttpFailure::Refused;
    default:
      return HttpFailure::Broken;
  }
}

HttpResult Perform(const std::string& urlText, std::chrono::milliseconds timeLimit,
                   const std::filesystem::path& caFile) {
  GlobalInit();
  UrlPtr url = AcceptedUrl(urlText);
  if (!url) return {HttpFailure::Refused, std::nullopt};
  CurlPtr curl(curl_easy_init());
  if (!curl) return {HttpFailure::NoConnection, std::nullopt};
  CURL* h = curl.get();
  // curl takes a time-out of 0 to mean no limit, so a zero or negative limit becomes 1 ms.
  const long deadline = std::max<long>(1, static_cast<long>(timeLimit.count()));
  Collector collector;

  // Hands over the very URL that AcceptedUrl checked. curl borrows the handle, so it must outlive
  // the transfer; being declared before curl, it is also destroyed after it.
  curl_easy_setopt(h, CURLOPT_CURLU, url.get());
  // Plain http stays allowed here because AcceptedUrl has already limited it to loopback hosts.
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps curl from using signals for time-outs, which are process-wide and unfit for a program
  // with several threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, deadline);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, deadline);
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 demands that the certificate matches the host name.
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  // Requests to these hosts go direct even when the environment names a proxy.
  curl_easy_setopt(h, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  if (!caFile.empty()) {
    const std::string ca = caFile.string();
    curl_easy_setopt(h, CURLOPT_CAINFO, ca.c_str());  // curl copies the string
    // Without this, a default certificate directory could still be consulted beside the given
    // file.
    curl_easy_setopt(h, CURLOPT_CAPATH, static_cast<char*>(nullptr));
  }
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &collector);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody);

  const CURLcode rc = curl_easy_perform(h);
  // Tested before the result code: the cut-off also arrives as a write error, and headersDone may
  // still be true from an interim response.
  if (collector.tooBig) return {HttpFailure::Broken, std::nullopt};
  // A write error after the blank line is the normal end of a reply with a body, since OnBody
  // turns down its first piece. Other errors, a time-out included, fail the call even if the
  // headers had arrived.
  const bool answered = rc == CURLE_OK || (rc == CURLE_WRITE_ERROR && collector.headersDone);
  if (!answered) return {FailureOf(rc), std::nullopt};
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  if (status < 100 || status > 999) return {HttpFailure::Broken, std::nullopt};
  collector.response.status = static_cast<int>(status);
  // An error status still hands back the headers, so the Date of a 404 can be read. A redirect
  // such as 301 gives None.
  const HttpFailure failure = status >= 400 ? HttpFailure::Status : HttpFailure::None;
  return {failure, std::move(collector.response)};
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // The size test comes first because std::equal would otherwise read past a shorter b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values other than EOF, hence the casts for bytes
           // above 0x7F.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

const char* HttpFailureName(HttpFailure failure) {
  switch (failure) {
    case HttpFailure::None:
      return "none";
    case HttpFailure::Refused:
      return "address refused";
    case HttpFailure::NoConnection:
      return "no connection";
    case HttpFailure::Timeout:
      return "time-out";
    case HttpFailure::Tls:
      return "TLS failure";
    case HttpFailure::Status:
      return "error status";
    case HttpFailure::Broken:
      return "broken response";
  }
  // Reached only for a value outside the enumeration.
  return "unknown";
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (EqualsIgnoreCase(key, name)) return value;
  return std::nullopt;
}

HttpResult HttpGet(const std::string& url, std::chrono::milliseconds deadline,
                   const std::filesystem::path& caFile) noexcept {
  try {
    return Perform(url, deadline, caFile);
  } catch (...) {  // allocation failure: report, never throw
    return {HttpFailure::Broken, std::nullopt};
  }
}

}  // namespace eng

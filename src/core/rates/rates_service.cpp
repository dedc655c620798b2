/*
 * Asks the service for the latest rates of one currency over libcurl and checks the answer before
 * it is handed on. The constructor settles which origins are accepted, and each fetch then makes
 * its own handle, so concurrent fetches share no transfer state. Body and cancel flag travel to
 * the C callbacks through one Transfer. Failures are sorted in order: no way to the network, any
 * other transfer error, a bad status, and last an unusable body.
 */
#include "core/rates/rates_service.h"

#include "core/command/bounded_json.h"
#include "core/rates/rates_errors.h"

#include <curl/curl.h>

#include <cerrno>
#include <memory>
#include <regex>
#include <stdexcept>

namespace quor::finance {
namespace {

// The service's whole answer is a few kilobytes; anything near this is not its answer.
constexpr std::size_t kMaxAnswerBytes = 1 << 20;

struct CurlCleanup {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlCleanup>;

CurlHandle new_curl_handle() {
  // A function-local static is initialised once even when several threads arrive together. A
  // failed start is remembered too, so later requests fail in the same way.
  static const CURLcode global = curl_global_init(CURL_GLOBAL_DEFAULT);
  CurlHandle handle(global == CURLE_OK ? curl_easy_init() : nullptr);
  if (!handle) throw std::runtime_error("The network library could not be started");
  return handle;
}

// What the callbacks share with the request: the answer so far, and the caller's flag, which is
// only read.
struct Transfer {
  std::string body;
  const std::atomic<bool>* cancel = nullptr;
};

// libcurl's C callbacks: nothing may throw through them.
size_t keep_body(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  // Checked before appending, so the body never grows past 1,048,576 bytes. Returning fewer bytes
  // than were offered makes libcurl end the transfer with a write error.
  if (transfer->body.size() + bytes > kMaxAnswerBytes) return 0;
  transfer->body.append(data, bytes);
  return bytes;
}

int stop_when_cancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // Any value but 0 makes libcurl abort the transfer, which the caller then sees as an ordinary
  // transfer error.
  return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

template <class T>
void set_option(CURL* handle, CURLoption option, T value) {
  // curl_easy_setopt is variadic and converts nothing, so T must be the very type the option
  // expects. That is why numbers are passed as 1L or cast to long.
  if (curl_easy_setopt(handle, option, value) != CURLE_OK)
    throw std::runtime_error("The network library refused a request setting");
}

// A failure that says the machine has no way to the service (the user is offline), as opposed
// to a service that is down or slow: no name resolves, or the network itself is unreachable.
bool no_network(CURL* curl, CURLcode result) {
  if (result == CURLE_COULDNT_RESOLVE_HOST || result == CURLE_COULDNT_RESOLVE_PROXY) return true;
  long os_error = 0;
  curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &os_error);
  // A refused connection has a different system error and returns false here: the machine was
  // reached, so the user is not offline.
  return result == CURLE_COULDNT_CONNECT &&
         (os_error == ENETUNREACH || os_error == EHOSTUNREACH || os_error == ENETDOWN);
}

LatestRates read_answer(const std::string& body) {
  Json answer = parse_bounded_json(body);
  // Text that is not JSON gets its own message. JSON of the wrong shape counts as an answer
  // without rates.
  if (answer.is_discarded()) throw std::runtime_error(kUnreadableRates);
  if (!answer.is_object()) throw std::runtime_error(kCouldNotFetchRate);
  auto rates = answer.find("rates");
  if (rates == answer.end() || !rates->is_object()) throw std::runtime_error(kCouldNotFetchRate);
  auto date = answer.find("date");
  // A date that is missing or not a string, such as null, becomes "" and does not spoil the rates.
  return LatestRates{
      *rates, date != answer.end() && date->is_string() ? date->get<std::string>() : std::string()};
}

}  // namespace

bool is_currency_code(std::string_view text) {
  if (text.size() != 3) return false;
  // Compared as plain ranges, so the result does not depend on the locale and lower case or
  // accented letters are refused.
  for (char c : text)
    if (c < 'A' || c > 'Z') return false;
  return true;
}

RatesService::RatesService(std::string origin, std::chrono::milliseconds timeout)
    : origin_(std::move(origin)), timeout_(timeout) {
  static const std::regex secure(R"(https://[A-Za-z0-9.-]+(:[0-9]{1,5})?)");
  static const std::regex loopback(R"(http://(127\.0\.0\.1|localhost|\[::1\])(:[0-9]{1,5})?)");
  // regex_match needs the whole text to fit, so a path, a user name or a trailing slash is
  // refused. Loopback is tried first because it alone switches TLS off.
  if (std::regex_match(origin_, loopback)) {
    tls_ = false;
  } else if (!std::regex_match(origin_, secure)) {
    throw std::invalid_argument("The exchange-rate service must be an https:// origin, not \"" +
                                origin_ + "\"");
  }
}

LatestRates RatesService::fetch_latest_rates(const std::string& base,
                                             const std::atomic<bool>& cancel) const {
  // Comes before any network work, since the base is put into the address without escaping.
  if (!is_currency_code(base)) throw NotACurrencyCode(base);
  CurlHandle handle = new_curl_handle();
  CURL* curl = handle.get();
  Transfer transfer{.body = {}, .cancel = &cancel};
  // Starts empty so that the code below can tell whether libcurl wrote a detailed text or the
  // general one for the result code is needed.
  char error[CURL_ERROR_SIZE] = "";
  std::string url = origin_ + "/v4/latest/" + base;
  set_option(curl, CURLOPT_URL, url.c_str());
  // Limits the transfer to the scheme that the constructor accepted.
  set_option(curl, CURLOPT_PROTOCOLS_STR, tls_ ? "https" : "http");
  set_option(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  set_option(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  set_option(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
  // Other threads run beside the request: no signals for timeouts.
  set_option(curl, CURLOPT_NOSIGNAL, 1L);
  // A proxy set for the user's network must not take the tests' loopback stub.
  set_option(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
  set_option(curl, CURLOPT_ERRORBUFFER, error);
  set_option(curl, CURLOPT_WRITEFUNCTION, keep_body);
  set_option(curl, CURLOPT_WRITEDATA, &transfer);
  set_option(curl, CURLOPT_XFERINFOFUNCTION, stop_when_cancelled);
  set_option(curl, CURLOPT_XFERINFODATA, &transfer);
  // libcurl calls the progress function only when progress is switched on; without this line
  // `cancel` would have no effect on a running request.
  set_option(curl, CURLOPT_NOPROGRESS, 0L);
  CURLcode result = curl_easy_perform(curl);
  // Tested before the general case, which would otherwise show the library's own words to a user
  // who is offline.
  if (result != CURLE_OK && no_network(curl, result)) throw NoNetwork();
  if (result != CURLE_OK) throw std::runtime_error(*error ? error : curl_easy_strerror(result));
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // Checked before the body is read, so a 500 that carries rates is still refused. Redirects are
  // not followed by default, so a 301 ends here too.
  if (status < 200 || status > 299) throw std::runtime_error(kCouldNotFetchRate);
  return read_answer(transfer.body);
}

}  // namespace quor::finance

/*
 * Fetches web pages through a libcurl that is loaded at run time, one thread to a transfer. Fetch
 * turns away unfit addresses and a crowd, and otherwise starts Transfer, whose answer goes back
 * through the mailbox. Refusals and failed transfers arrive as a default WebAnswer, with success
 * false. The threads share the closing flag, which the destructor sets and curl's progress
 * callback reads.
 */
#include "host/system/WebClient.h"

#include <curl/curl.h>
#include <strings.h>

#include <memory>
#include <stdexcept>

#include "engine/Encoding.h"
#include "engine/SharedLibrary.h"

namespace orvanta {
namespace {

constexpr long kTimeLimitSeconds = 15;
constexpr long kMaxRedirects = 5;
constexpr std::size_t kSizeLimit = 1 << 20;
constexpr std::size_t kMaxTransfers = 16;
constexpr const char* kProtocols = "http,https";

struct Curl {
  SharedLibrary library{"libcurl.so.4"};
  ORVANTA_IMPORT(library, curl_easy_init);
  ORVANTA_IMPORT(library, curl_easy_setopt);
  ORVANTA_IMPORT(library, curl_easy_perform);
  ORVANTA_IMPORT(library, curl_easy_cleanup);
};

// Any count but the one offered makes curl fail the transfer, so 0 ends it at the limit: with
// 1,048,000 bytes held, 1,000 more would pass 1,048,576.
std::size_t Receive(char* data, std::size_t, std::size_t size, void* out) {
  auto& body = *static_cast<std::string*>(out);
  if (body.size() + size > kSizeLimit) return 0;
  body.append(data, size);
  return size;
}

// Nonzero makes curl abort the transfer.
int ShouldGiveUp(void* closing, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(closing)->load();
}

WebAnswer Transfer(const std::string& address, std::atomic<bool>& closing) try {
  const Curl api;
  // Declared after the library, so that the handle is cleaned up before the library object goes.
  const std::unique_ptr<CURL, void (*)(CURL*)> handle(api.curl_easy_init(), api.curl_easy_cleanup);
  CURL* curl = handle.get();
  if (!curl) return {};
  std::string body;
  api.curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  api.curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
  api.curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  api.curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  api.curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  api.curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeLimitSeconds);
  api.curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  api.curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  api.curl_easy_setopt(curl, CURLOPT_USERAGENT, "Orvanta");
  api.curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  api.curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  api.curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ShouldGiveUp);
  api.curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &closing);
  // Without this curl never calls ShouldGiveUp.
  api.curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  if (api.curl_easy_perform(curl) != CURLE_OK) return {};
  // Here, since a large page takes many frames to convert. What is not UTF-8 is taken to be converted
  // already.
  return {true, IsUtf8(body) ? Utf8ToCp949(body) : std::move(body)};
} catch (const std::runtime_error&) {
  return {};  // without the library every request fails
}

}  // namespace

bool StartsWithWebScheme(const std::string& address) {
  const auto begins = [&](std::string_view prefix) {
    return strncasecmp(address.c_str(), prefix.data(), prefix.size()) == 0;
  };
  return begins("http://") || begins("https://");
}

// The futures come from std::async, so destroying them waits for their threads; the flag keeps
// that wait short. transfers_ is declared last and goes first, while closing_ still exists.
WebClient::~WebClient() { closing_ = true; }

void WebClient::Fetch(const std::string& address, std::function<void(const WebAnswer&)> done) {
  // IsBusy comes first because it drops the finished transfers, so that the size counts running
  // ones. Nothing locks the list: call both methods on one thread.
  const bool crowded = IsBusy() && transfers_.size() >= kMaxTransfers;
  if (crowded || !StartsWithWebScheme(address)) return mailbox_.Post([done] { done({}); });
  transfers_.push_back(std::async(std::launch::async, [this, address, done] {
    mailbox_.Post([done, answer = Transfer(address, closing_)] { done(answer); });
  }));
}

bool WebClient::IsBusy() {
  std::erase_if(transfers_, [](const std::future<void>& transfer) {
    return transfer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  return !transfers_.empty();
}

}  // namespace orvanta

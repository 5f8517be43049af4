/*
 * Turns URL text into one canonical string plus offsets into it, in a single left-to-right pass.
 * Clean strips the input, then Run reads the scheme and hands the rest to the file, standard or
 * opaque routine. These append to the shared output string and find a component's span from the
 * string's size before and after the append, so pieces must be written in URL order. Once a scheme
 * is read, a failed check only makes the result invalid; writing goes on, so later components are
 * still filled in.
 */
#include "platform/chromium/url/gurl.hpp"

#include <algorithm>
#include <array>
#include <ostream>
#include <vector>

namespace {

constexpr std::array<std::string_view, 10> kStandardSchemes = {
    "http", "https", "ws", "wss", "ftp", "file", "chrome", "chrome-extension", "chrome-untrusted", "devtools",
};

struct DefaultPort {
  std::string_view scheme;
  std::string_view port;
};
constexpr std::array<DefaultPort, 5> kDefaultPorts = {{
    {"http", "80"},
    {"https", "443"},
    {"ws", "80"},
    {"wss", "443"},
    {"ftp", "21"},
}};

// The digits are counted before conversion, since std::stoul throws on a value too large for its
// type. Five digits can still be too many: 65536 passes this limit and fails kMaxPort.
constexpr std::size_t kMaxPortDigits = 5;
constexpr unsigned long kMaxPort = 65535;

bool IsAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSchemeChar(char c) { return IsAsciiAlpha(c) || IsAsciiDigit(c) || c == '+' || c == '-' || c == '.'; }
bool IsSlash(char c) { return c == '/' || c == '\\'; }
char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Returns -1 for anything but a hex digit, so callers use it as a test as well as a conversion.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes an unsigned char so that the shift yields a valid index for high bytes: 0xE9 splits into
// 14 and 9 and is written as "%E9".
void AppendEscaped(std::string& out, unsigned char c) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

// Which bytes a component percent-encodes.
enum class EncodeSet { kOpaquePath, kPath, kQuery, kSpecialQuery, kFragment, kUserinfo };

// '%' is in none of the sets, so escapes already in the text are not escaped again: "%20" in a
// path stays "%20".
bool NeedsEscape(unsigned char c, EncodeSet set) {
  // Tested first because an opaque path keeps its spaces, which the next line would escape.
  if (set == EncodeSet::kOpaquePath) return c < 0x20 || c >= 0x7F;
  if (c <= 0x20 || c >= 0x7F) return true;
  auto in = [c](std::string_view chars) { return chars.find(static_cast<char>(c)) != std::string_view::npos; };
  switch (set) {
    case EncodeSet::kPath:
      return in("\"<>`{}");
    case EncodeSet::kQuery:
      return in("\"#<>");
    case EncodeSet::kSpecialQuery:
      return in("\"#<>'");
    case EncodeSet::kFragment:
      return in("\"<>`");
    case EncodeSet::kUserinfo:
      return in("\"#<>?`{}/:;=@[\\]^|");
    case EncodeSet::kOpaquePath:
      break;
  }
  return false;
}

void AppendEncoded(std::string& out, std::string_view in, EncodeSet set) {
  for (char c : in) {
    const auto byte = static_cast<unsigned char>(c);
    if (NeedsEscape(byte, set)) {
      AppendEscaped(out, byte);
    } else {
      out += c;
    }
  }
}

bool IsForbiddenHostByte(unsigned char c) {
  if (c <= 0x20 || c == 0x7F) return true;
  return std::string_view("#%/:<>?@[\\]^|").find(static_cast<char>(c)) != std::string_view::npos;
}

// Appends the canonical host; false when the host cannot be a host. Hosts
// outside ASCII (which the platform would turn into punycode) are refused.
bool AppendCanonicalHost(std::string_view host, std::string& out) {
  if (!host.empty() && host.front() == '[') {
    // More than two characters means something stands between the brackets, so "[]" is refused.
    // The content is checked character by character, not parsed as an address: "[::1]" passes and
    // "[::g]" does not.
    bool valid = host.size() > 2 && host.back() == ']';
    out += '[';
    for (char c : host.substr(1, host.size() > 1 ? host.size() - 2 : 0)) {
      if (HexValue(c) < 0 && c != ':' && c != '.') valid = false;
      out += ToLowerAscii(c);
    }
    out += ']';
    return valid;
  }
  bool valid = true;
  for (std::size_t i = 0; i < host.size(); ++i) {
    char c = host[i];
    if (c == '%') {
      // The second hex digit sits at i + 2, so a host ending in "%4" is refused without reading
      // past its end.
      const bool has_two_more = i + 2 < host.size();
      const int high = has_two_more ? HexValue(host[i + 1]) : -1;
      const int low = has_two_more ? HexValue(host[i + 2]) : -1;
      if (high >= 0 && low >= 0) {
        // Decoding comes before the checks below, so an escaped character meets the same rules as
        // a plain one: "%41" becomes 'A' and then 'a', while "%2F" becomes a slash and is refused.
        c = static_cast<char>(high * 16 + low);
        i += 2;
      } else {
        valid = false;
        AppendEscaped(out, '%');
        continue;
      }
    }
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 || IsForbiddenHostByte(byte)) {
      valid = false;
      // A refused byte is written escaped, which keeps a raw delimiter out of the host text even
      // when the URL is invalid.
      AppendEscaped(out, byte);
      continue;
    }
    out += ToLowerAscii(c);
  }
  return valid;
}

bool IsSingleDot(std::string_view segment) { return segment == "." || segment == "%2e" || segment == "%2E"; }

bool IsDoubleDot(std::string_view segment) {
  if (segment == "..") return true;
  // The remaining spellings have four characters (".%2e", "%2e.") or six ("%2e%2e"), so other
  // lengths return before the copy is made.
  if (segment.size() != 4 && segment.size() != 6) return false;
  std::string lowered(segment);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), ToLowerAscii);
  return lowered == ".%2e" || lowered == "%2e." || lowered == "%2e%2e";
}

// Appends a hierarchical path: backslashes become slashes, "." and ".."
// segments are resolved, and an empty path becomes "/".
void AppendCanonicalPath(std::string_view path, std::string& out) {
  std::string slashed(path);
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  std::string_view rest(slashed);
  // One leading slash is dropped because the output loop writes one before each segment: "/a" and
  // "a" both give "/a", while "//a" keeps its empty first segment.
  if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);

  // These views point into `slashed`, which must stay unchanged until the segments are written.
  std::vector<std::string_view> segments;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = rest.find('/', start);
    const bool last = slash == std::string_view::npos;
    const std::string_view segment = rest.substr(start, last ? std::string_view::npos : slash - start);
    if (IsSingleDot(segment)) {
      // A final dot leaves an empty segment, which writes the trailing slash: "/a/." gives "/a/".
      if (last) segments.emplace_back();
    } else if (IsDoubleDot(segment)) {
      // At the root there is nothing to remove, so "/../a" gives "/a". For "/a/b/../c" the list
      // grows to a, b, shrinks to a, and ends as a, c.
      if (!segments.empty()) segments.pop_back();
      if (last) segments.emplace_back();
    } else {
      // An empty path arrives here as one empty segment and is therefore written as "/".
      segments.push_back(segment);
    }
    if (last) break;
    start = slash + 1;
  }

  for (const std::string_view segment : segments) {
    out += '/';
    AppendEncoded(out, segment, EncodeSet::kPath);
  }
  if (segments.empty()) out += '/';
}

bool IsStandardScheme(std::string_view scheme) {
  return std::find(kStandardSchemes.begin(), kStandardSchemes.end(), scheme) != kStandardSchemes.end();
}

// Empty when the scheme has no default. AppendPort compares the result with a number that is never
// empty, so such a scheme keeps the port it was given.
std::string_view DefaultPortFor(std::string_view scheme) {
  for (const DefaultPort& entry : kDefaultPorts) {
    if (entry.scheme == scheme) return entry.port;
  }
  return {};
}

}  // namespace

// Turns the text given to a GURL into its canonical form and components.
class GURLCanonicalizer {
 public:
  static void Canonicalize(std::string_view text, GURL& url) {
    GURLCanonicalizer canonicalizer(url);
    // The cleaned string is a temporary that lives until Run returns, which covers the views Run
    // takes into it.
    canonicalizer.Run(Clean(text));
  }

 private:
  explicit GURLCanonicalizer(GURL& url) : url_(url), out_(url.spec_) {}

  // Trims spaces and control characters at both ends and drops tabs and
  // line breaks anywhere, as a browser does with typed or pasted text.
  static std::string Clean(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 0x20) text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 0x20) text.remove_suffix(1);
    // Spaces inside the text survive this step and are left to the component they fall in: escaped
    // in a query, kept in an opaque path, refused in a host.
    std::string cleaned;
    cleaned.reserve(text.size());
    for (char c : text) {
      if (c != '\t' && c != '\n' && c != '\r') cleaned += c;
    }
    return cleaned;
  }

  void Run(const std::string& text) {
    std::size_t colon = 0;
    // A scheme starts with a letter. If the text does not, as in "1a:b", colon stays 0 and the
    // test below rejects it.
    if (!text.empty() && IsAsciiAlpha(text.front())) {
      colon = 1;
      while (colon < text.size() && IsSchemeChar(text[colon])) ++colon;
    }
    if (colon == 0 || colon >= text.size() || text[colon] != ':') {
      // No scheme: nothing can be read, and the URL is not valid.
      out_ = text;
      url_.is_valid_ = false;
      return;
    }

    // Lower-casing keeps the length, so the colon's index in the input is also the scheme's length
    // in the output.
    url_.scheme_ = {0, colon, true};
    for (std::size_t i = 0; i < colon; ++i) out_ += ToLowerAscii(text[i]);
    out_ += ':';
    // This view points into out_, whose buffer may move at the next append. It serves for the
    // comparisons below, and CanonicalizeStandard gets its own copy because it needs the scheme
    // after appending.
    const std::string_view scheme(out_.data(), colon);
    const std::string_view rest = std::string_view(text).substr(colon + 1);

    if (scheme == "file") {
      url_.is_valid_ = CanonicalizeFile(rest);
    } else if (IsStandardScheme(scheme)) {
      url_.is_valid_ = CanonicalizeStandard(std::string(scheme), rest);
    } else {
      url_.is_valid_ = CanonicalizeOpaque(rest);
    }
  }

  bool CanonicalizeStandard(const std::string& scheme, std::string_view rest) {
    std::size_t start = 0;
    while (start < rest.size() && IsSlash(rest[start])) ++start;
    std::size_t end = rest.find_first_of("/\\?#", start);
    if (end == std::string_view::npos) end = rest.size();
    const std::string_view authority = rest.substr(start, end - start);

    out_ += "//";
    bool valid = true;

    std::string_view host_and_port = authority;
    // The last '@' ends the user info, so "a@b@host" has the user name "a@b", written as "a%40b".
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
      AppendUserinfo(authority.substr(0, at));
      host_and_port = authority.substr(at + 1);
    }

    std::string_view host = host_and_port;
    std::string_view port;
    bool has_port_separator = false;
    // A bracketed host has colons of its own, so the port is looked for only after the ']':
    // "[::1]:81" splits into "[::1]" and "81".
    if (!host_and_port.empty() && host_and_port.front() == '[') {
      const std::size_t close = host_and_port.find(']');
      if (close != std::string_view::npos) {
        host = host_and_port.substr(0, close + 1);
        const std::string_view after = host_and_port.substr(close + 1);
        if (!after.empty()) {
          if (after.front() == ':') {
            port = after.substr(1);
            has_port_separator = true;
          } else {
            valid = false;
          }
        }
      }
    } else if (const std::size_t colon = host_and_port.rfind(':'); colon != std::string_view::npos) {
      // Splitting at the last colon leaves earlier ones in the host, where they are forbidden:
      // "a:b:80" is refused.
      host = host_and_port.substr(0, colon);
      port = host_and_port.substr(colon + 1);
      has_port_separator = true;
    }

    url_.host_.begin = out_.size();
    // The call stands before `&& valid` so that the host is written even when an earlier check has
    // failed; AppendPort below is ordered the same way.
    valid = AppendCanonicalHost(host, out_) && valid;
    url_.host_.len = out_.size() - url_.host_.begin;
    url_.host_.present = true;
    // A standard scheme needs a host, unlike "file", where an empty one is accepted.
    if (url_.host_.len == 0) valid = false;

    if (has_port_separator && !port.empty()) valid = AppendPort(scheme, port) && valid;

    AppendPathQueryRef(rest.substr(end), /*special=*/true);
    return valid;
  }

  bool CanonicalizeFile(std::string_view rest) {
    std::size_t slashes = 0;
    while (slashes < rest.size() && IsSlash(rest[slashes])) ++slashes;

    out_ += "//";
    url_.host_ = {out_.size(), 0, true};
    bool valid = true;
    std::string_view tail;
    if (slashes == 2) {
      std::size_t end = rest.find_first_of("/\\?#", slashes);
      if (end == std::string_view::npos) end = rest.size();
      valid = AppendCanonicalHost(rest.substr(slashes, end - slashes), out_);
      url_.host_.len = out_.size() - url_.host_.begin;
      // Compared after canonicalization, so "LOCALHOST" matches too. The host is the last thing
      // written so far, and cutting the string at its start removes nothing else.
      if (std::string_view(out_).substr(url_.host_.begin) == "localhost") {
        out_.resize(url_.host_.begin);
        url_.host_.len = 0;
      }
      tail = rest.substr(end);
    } else {
      tail = rest.substr(slashes == 0 ? 0 : slashes - 1);
    }
    AppendPathQueryRef(tail, /*special=*/true);
    return valid;
  }

  // No "//" is written and host_ stays absent. Nothing can fail here, because unwanted bytes are
  // escaped and not refused.
  bool CanonicalizeOpaque(std::string_view rest) {
    std::size_t end = rest.find_first_of("?#");
    if (end == std::string_view::npos) end = rest.size();
    url_.path_.begin = out_.size();
    AppendEncoded(out_, rest.substr(0, end), EncodeSet::kOpaquePath);
    url_.path_.len = out_.size() - url_.path_.begin;
    url_.path_.present = true;
    AppendQueryRef(rest.substr(end), /*special=*/false);
    return true;
  }

  void AppendUserinfo(std::string_view userinfo) {
    // The first colon separates the two parts; later ones belong to the password, so "u:p:q" gives
    // "u" and "p%3Aq".
    const std::size_t colon = userinfo.find(':');
    const std::string_view username = userinfo.substr(0, colon);
    const std::string_view password = colon == std::string_view::npos ? std::string_view() : userinfo.substr(colon + 1);
    if (username.empty() && password.empty()) return;
    url_.username_.begin = out_.size();
    AppendEncoded(out_, username, EncodeSet::kUserinfo);
    url_.username_.len = out_.size() - url_.username_.begin;
    url_.username_.present = true;
    if (!password.empty()) {
      out_ += ':';
      url_.password_.begin = out_.size();
      AppendEncoded(out_, password, EncodeSet::kUserinfo);
      url_.password_.len = out_.size() - url_.password_.begin;
      url_.password_.present = true;
    }
    out_ += '@';
  }

  bool AppendPort(const std::string& scheme, std::string_view port) {
    const bool digits = std::all_of(port.begin(), port.end(), IsAsciiDigit);
    if (!digits) {
      // A port such as "8a" is kept as a readable component, though the URL becomes invalid.
      out_ += ':';
      url_.port_.begin = out_.size();
      AppendEncoded(out_, port, EncodeSet::kUserinfo);
      url_.port_.len = out_.size() - url_.port_.begin;
      url_.port_.present = true;
      return false;
    }
    // Leading zeros are removed before the comparisons, so "0080" counts as 80 and is dropped for
    // http; a port of zeros alone becomes "0".
    std::size_t first = port.find_first_not_of('0');
    std::string_view number = first == std::string_view::npos ? std::string_view("0") : port.substr(first);
    const bool in_range = number.size() <= kMaxPortDigits && std::stoul(std::string(number)) <= kMaxPort;
    if (in_range && number == DefaultPortFor(scheme)) return true;
    out_ += ':';
    url_.port_ = {out_.size(), number.size(), true};
    out_ += number;
    return in_range;
  }

  void AppendPathQueryRef(std::string_view tail, bool special) {
    std::size_t end = tail.find_first_of("?#");
    if (end == std::string_view::npos) end = tail.size();
    url_.path_.begin = out_.size();
    AppendCanonicalPath(tail.substr(0, end), out_);
    url_.path_.len = out_.size() - url_.path_.begin;
    url_.path_.present = true;
    AppendQueryRef(tail.substr(end), special);
  }

  // `tail` is empty or starts with '?' or '#'.
  void AppendQueryRef(std::string_view tail, bool special) {
    if (!tail.empty() && tail.front() == '?') {
      // Only '#' ends the query, so a later '?' is part of it: "?a?b#c" gives the query "a?b" and
      // the ref "c".
      std::size_t hash = tail.find('#');
      if (hash == std::string_view::npos) hash = tail.size();
      out_ += '?';
      url_.query_.begin = out_.size();
      AppendEncoded(out_, tail.substr(1, hash - 1), special ? EncodeSet::kSpecialQuery : EncodeSet::kQuery);
      url_.query_.len = out_.size() - url_.query_.begin;
      url_.query_.present = true;
      tail = tail.substr(hash);
    }
    if (!tail.empty() && tail.front() == '#') {
      out_ += '#';
      url_.ref_.begin = out_.size();
      AppendEncoded(out_, tail.substr(1), EncodeSet::kFragment);
      url_.ref_.len = out_.size() - url_.ref_.begin;
      url_.ref_.present = true;
    }
  }

  GURL& url_;
  // An alias of url_.spec_, so the recorded offsets refer to the very string the GURL keeps.
  std::string& out_;
};

GURL::GURL(std::string_view url_text) { GURLCanonicalizer::Canonicalize(url_text, *this); }

const std::string& GURL::spec() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kEmpty;
  return is_valid_ ? spec_ : kEmpty;
}

std::ostream& operator<<(std::ostream& out, const GURL& url) { return out << url.possibly_invalid_spec(); }

#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

// A URL in the browser's canonical form.
//
// The text is canonicalized once, at construction: surrounding spaces and
// control characters are trimmed, tabs and line breaks removed, the scheme
// lower-cased. For the standard schemes (http, https, ws, wss, ftp, file,
// chrome, chrome-extension, chrome-untrusted, devtools) the authority is split
// into user name, password, host and port, the host is percent-decoded and
// lower-cased, a default port is dropped, backslashes count as slashes, dot
// segments of the path are resolved and an empty path becomes "/". Any other
// scheme keeps an opaque path ("about:blank").
//
// Every component is a view into the one canonical text, so reading the
// scheme or the host neither copies nor allocates. A URL the canonicalizer
// refuses (no scheme, a forbidden host character, a bad port) is not valid,
// but keeps the components it could read, as the platform does.
class GURL {
 public:
  GURL() = default;
  explicit GURL(std::string_view url_text);

  bool is_valid() const { return is_valid_; }
  bool is_empty() const { return spec_.empty(); }

  // The canonical text; empty for a URL that is not valid.
  const std::string& spec() const;
  // The canonical text as far as it could be made, valid or not.
  const std::string& possibly_invalid_spec() const { return spec_; }

  // True when the scheme equals `lower_ascii_scheme`, byte for byte.
  bool SchemeIs(std::string_view lower_ascii_scheme) const { return scheme_piece() == lower_ascii_scheme; }

  bool has_scheme() const { return scheme_.present; }
  bool has_username() const { return username_.present; }
  bool has_password() const { return password_.present; }
  bool has_host() const { return host_.present && host_.len > 0; }
  bool has_port() const { return port_.present; }
  bool has_path() const { return path_.present; }
  bool has_query() const { return query_.present; }
  bool has_ref() const { return ref_.present; }

  std::string_view scheme_piece() const { return Piece(scheme_); }
  std::string_view username_piece() const { return Piece(username_); }
  std::string_view password_piece() const { return Piece(password_); }
  std::string_view host_piece() const { return Piece(host_); }
  std::string_view port_piece() const { return Piece(port_); }
  std::string_view path_piece() const { return Piece(path_); }
  std::string_view query_piece() const { return Piece(query_); }
  std::string_view ref_piece() const { return Piece(ref_); }

  friend bool operator==(const GURL& a, const GURL& b) { return a.is_valid_ == b.is_valid_ && a.spec_ == b.spec_; }

  // A span of the canonical text. Absent differs from present but empty
  // ("http://host/?" has an empty query, "http://host/" none).
  struct Component {
    std::size_t begin = 0;
    std::size_t len = 0;
    bool present = false;
  };

 private:
  std::string_view Piece(const Component& component) const {
    return component.present ? std::string_view(spec_).substr(component.begin, component.len) : std::string_view();
  }

  friend class GURLCanonicalizer;

  std::string spec_;
  bool is_valid_ = false;
  Component scheme_;
  Component username_;
  Component password_;
  Component host_;
  Component port_;
  Component path_;
  Component query_;
  Component ref_;
};

// Writes the URL's canonical text, valid or not.
std::ostream& operator<<(std::ostream& out, const GURL& url);

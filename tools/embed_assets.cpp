// Build-time generator of the embedded asset store: every file of the built pages is
// Brotli-compressed into a blob that the assembler includes, and a C++ table names each blob
// with its path. Scripts are hashed for the security policy: every .js file, and every inline
// script of each HTML page.
//
// Usage: embed_assets <built pages folder> <output folder>
#include <brotli/encode.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads in binary mode so the bytes come back unchanged, because the script hashes and the blobs
// are both made from them. An empty file gives an empty string; one that cannot be opened throws,
// which ends the run through main's handler.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The 1 << 20 limit is exclusive: a file of exactly 1048576 bytes still gets the maximum quality,
// one byte more gets 5.
std::string brotli(const std::string& bytes) {
  // Big files (the text-recognition model) compress at a lower quality to keep builds quick;
  // they are mostly gzip already and shrink little either way.
  int quality = bytes.size() > (1 << 20) ? 5 : BROTLI_MAX_QUALITY;
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()), '\0');
  // The encoder reads size as the room available and overwrites it with the length produced, so
  // out must be cut to it afterwards or the blob would end in zero padding.
  size_t size = out.size();
  if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                             reinterpret_cast<const uint8_t*>(bytes.data()), &size,
                             reinterpret_cast<uint8_t*>(out.data())))
    throw std::runtime_error("brotli compression failed");
  out.resize(size);
  return out;
}

std::string sha256_hex(const std::string& bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  std::ostringstream hex;
  // Each byte becomes two digits, high half first: 0xA7 is written as "a7", so the result always
  // has 64 characters.
  for (unsigned char byte : digest)
    hex << "0123456789abcdef"[byte >> 4] << "0123456789abcdef"[byte & 15];
  return hex.str();
}

// A policy source: 'sha256-<base64 of the digest>'.
std::string hash_source(const std::string& text) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  unsigned char base64[64];
  // The 32 digest bytes encode to 44 characters plus a terminating zero, which fits in 64. The
  // returned length leaves out that zero.
  int length = EVP_EncodeBlock(base64, digest, SHA256_DIGEST_LENGTH);
  return "'sha256-" + std::string(reinterpret_cast<char*>(base64), length) + "'";
}

// Returns the hashes sorted and without duplicates, so a script repeated on a page is listed once.
std::vector<std::string> inline_script_hashes(const std::string& html) {
  // Group 1 is the tag's attributes and group 2 the body. [\s\S] lets a body span lines, and the
  // lazy *? ends it at the first closing tag, so two scripts are not taken as one.
  static const std::regex script(R"(<script([^>]*)>([\s\S]*?)</script>)", std::regex::icase);
  std::set<std::string> hashes;
  for (std::sregex_iterator it(html.begin(), html.end(), script), end; it != end; ++it) {
    if ((*it)[1].str().find("src=") != std::string::npos) continue;
    // The body is hashed exactly as written, whitespace included, since a browser compares the
    // hash with the exact script text.
    hashes.insert(hash_source((*it)[2].str()));
  }
  return {hashes.begin(), hashes.end()};
}

std::string cpp_string(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Puts one space between parts; an empty list gives "", which is what a page without inline
// scripts gets in the table.
std::string join(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : " ") + part;
  return out;
}

struct Entry {
  std::string path;  // "/index.html"
  fs::path blob;
  size_t size = 0;
  std::string digest;
  std::vector<std::string> page_hashes;
};

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) {
    std::cerr << "usage: embed_assets <built pages folder> <output folder>\n";
    return 2;
  }
  // canonical throws if the input folder does not exist. The output path is made absolute because
  // it ends up in the .incbin lines, which must resolve whatever folder the assembler runs in.
  fs::path input = fs::canonical(argv[1]);
  fs::path output = fs::absolute(argv[2]);
  fs::create_directories(output / "blobs");

  std::vector<fs::path> files;
  for (const auto& item : fs::recursive_directory_iterator(input))
    if (item.is_regular_file()) files.push_back(item.path());
  // Directory iteration has no fixed order. Sorting by relative path keeps blob numbers and
  // generated text the same for the same set of files.
  std::sort(files.begin(), files.end(), [&](const fs::path& a, const fs::path& b) {
    return a.lexically_relative(input).generic_string() <
           b.lexically_relative(input).generic_string();
  });

  std::vector<Entry> entries;
  std::set<std::string> script_hashes;
  for (const fs::path& file : files) {
    std::string bytes = read_file(file);
    Entry entry;
    entry.path = "/" + file.lexically_relative(input).generic_string();
    // Scripts are hashed before compression, as the browser hashes the decoded text. These hashes
    // go into one list for the whole store, while inline hashes stay with their page.
    if (file.extension() == ".js") script_hashes.insert(hash_source(bytes));
    if (file.extension() == ".html") entry.page_hashes = inline_script_hashes(bytes);
    std::string compressed = brotli(bytes);
    // The number is the entry's index in entries, because the push comes last. The loops below
    // rely on this: entry 3 is 3.br and quor_blob_3.
    entry.blob = output / "blobs" / (std::to_string(entries.size()) + ".br");
    entry.size = compressed.size();
    entry.digest = sha256_hex(compressed);
    write_file(entry.blob, compressed);
    entries.push_back(std::move(entry));
  }

  // The digest comments make the assembler source change whenever a blob does, so the build
  // re-assembles it.
  std::ostringstream asm_out;
  asm_out << "    .section .rodata\n";
  for (size_t i = 0; i < entries.size(); ++i) {
    asm_out << "    .global quor_blob_" << i << "\n    .balign 16\n"
            << "quor_blob_" << i << ":  /* sha256 " << entries[i].digest << " */\n"
            << "    .incbin \"" << entries[i].blob.string() << "\"\n";
  }
  // Marks the object as not needing an executable stack; without the note a linker may assume that
  // it does.
  asm_out << "    .section .note.GNU-stack,\"\",@progbits\n";

  std::ostringstream cpp;
  cpp << "// Generated by tools/embed_assets from the built pages.\n"
      << "#include \"host/pages/embedded_store.h\"\n\n";
  // C linkage keeps the names unmangled so they match the assembler's labels. The arrays have no
  // bound here, so the table carries each compressed size.
  cpp << "extern \"C\" {\n";
  for (size_t i = 0; i < entries.size(); ++i)
    cpp << "extern const unsigned char quor_blob_" << i << "[];\n";
  cpp << "}\n\nnamespace quor {\nnamespace {\n\nconst EmbeddedFile kFiles[] = {\n";
  for (size_t i = 0; i < entries.size(); ++i)
    cpp << "    {" << cpp_string(entries[i].path) << ", quor_blob_" << i << ", " << entries[i].size
        << ", " << cpp_string(join(entries[i].page_hashes)) << "},\n";
  // C++ has no zero-length arrays, so an empty set writes one "" element. The span takes its count
  // from the set, here 0, and so leaves that element out.
  cpp << "};\n\nconst std::string_view kScriptHashes[] = {\n";
  for (const std::string& hash : script_hashes) cpp << "    " << cpp_string(hash) << ",\n";
  if (script_hashes.empty()) cpp << "    \"\",\n";
  cpp << "};\n\n}  // namespace\n\n"
      << "const EmbeddedStore& embedded_store() {\n"
      << "  static const EmbeddedStore store{kFiles, std::span(kScriptHashes, "
      << script_hashes.size() << ")};\n  return store;\n}\n\n}  // namespace quor\n";

  // Written after all the blobs, so every .incbin path already exists when the assembler source
  // appears.
  write_file(output / "embedded_assets.S", asm_out.str());
  write_file(output / "embedded_assets.cpp", cpp.str());
  return 0;
} catch (const std::exception& e) {
  std::cerr << "embed_assets: " << e.what() << "\n";
  return 1;
}

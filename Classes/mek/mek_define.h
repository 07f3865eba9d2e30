// Functions on zero-terminated wide-character text (the C library's wide
// character): copies, comparisons and conversions to and from UTF-8. Every
// function that fills a buffer stays inside it.
#pragma once

#include <cstddef>
#include <cwchar>

// Multibyte to wide conversion of src into dst, at most dstMax characters; gives dst.
wchar_t* STRTOWSTR(const char* src, wchar_t* dst, int dstMax);
// Wide to multibyte conversion of src into dst, at most dstMax bytes; gives dst.
char* WSTRTOSTR(const wchar_t* src, char* dst, int dstMax);
int WSTRLEN(const wchar_t* s);
int WSTRCMP(const wchar_t* a, const wchar_t* b);
// Always -1.
int WSTRICMP(const wchar_t* a, const wchar_t* b);
// Copies src with its terminator; gives dst.
wchar_t* WSTRCPY(wchar_t* dst, const wchar_t* src);
// Copies at most size - 1 characters and terminates dst; gives the length of src.
int WSTRLCPY(wchar_t* dst, const wchar_t* src, int size);
// Copies n = min(dstCount, len) units (len -1: the length of src plus its
// terminator), stopping after a terminator; dst is always terminated within
// dstCount units. Gives n.
int WSTRNCOPYN(wchar_t* dst, int dstCount, const wchar_t* src, int len);
// The first occurrence of c in s, or null.
wchar_t* WSTRCHR(const wchar_t* s, wchar_t c);
// No case folding: give s.
wchar_t* WSTRLOWER(wchar_t* s);
wchar_t* WSTRUPPER(wchar_t* s);
// Decodes the n bytes of src (stopping at a zero byte) into dst, which holds
// dstMax characters and is always terminated. A byte order mark at the start
// is dropped; a bad byte becomes '?'. True when every sequence was valid and
// every character fitted.
bool UTF8TOWCS(const unsigned char* src, size_t n, wchar_t* dst, size_t dstMax);
// Encodes the n characters of src into dst, which holds dstMax bytes and is
// always terminated. True when every character was encoded and fitted.
bool WSTRTOUTF8(const wchar_t* src, size_t n, unsigned char* dst, size_t dstMax);

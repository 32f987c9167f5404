#pragma once

#include <QString>

// Reading the registry's answer as text, the way the gateway's answers have
// always been read: no XML parser, so an answer that is not XML still gives
// its error text, and an element is found only as "<tag>...</tag>".
namespace registry {

// The text between the first "<sTag>" and the first "</sTag>" of sXML; empty
// when either is missing or the closing one comes first. Exact case; an
// element written with attributes is not found.
QString GetValueTag(const QString &sTag, const QString &sXML);
// Whether sSubString occurs in sString, case-sensitive.
bool FindString(const QString &sSubString, const QString &sString);

// HTML character references turned into their characters: decimal and
// hexadecimal ones, the five of XML and the Latin-1 names ("&ccedil;").
// Anything else, an unknown name or a broken reference, stays as written.
QString decodifica(const QString &text);

// Only the digits of a postal code, with the leading zeros a numeric field
// dropped put back (eight digits); empty stays empty.
QString cepDigitos(const QString &cep);

// An answer the gateway gives instead of the registry's: its error text.
bool respostaDeErro(const QString &answer);
// That text without the gateway's markers and separators.
QString motivoDoErro(const QString &answer);

} // namespace registry

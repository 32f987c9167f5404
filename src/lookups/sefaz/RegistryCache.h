#pragma once

#include <QString>

// The gateway's answers kept for a day in KAVRA.CACHE_CADASTRO, per document
// (as the caller gave it) and state, so that the same firm is not asked again.
namespace registry {

// Answers longer than this are used but not kept.
inline constexpr qsizetype maxCachedLength = 4000;

// The answer kept for the document and state within the last 24 hours, when
// it carries a status; else empty.
QString respostaGuardada(const QString &documento, const QString &uf);

// Whether an answer is worth keeping: short enough, and a registration found
// (status 111 or 112). A passing status ("service stopped") is asked again.
bool guardavel(const QString &answer);

// Keeps the answer, after dropping the rows stored before yesterday and the
// document's older ones. Best effort: all or nothing, under a savepoint inside
// the caller's transaction, and a failure only loses the entry; false then.
bool guardaResposta(const QString &documento, const QString &uf, const QString &answer) noexcept;

} // namespace registry

/* The checker library's only entry. 0: the registration is valid for the
   state; 1: it is not (also for a null or empty argument or an unknown state).
   The caller decides "ISENTO" (exempt) itself: the library refuses it. */
#ifndef KAVRA_CONSISTE_INSCRICAO_ESTADUAL_H
#define KAVRA_CONSISTE_INSCRICAO_ESTADUAL_H

#ifdef __cplusplus
extern "C" {
#endif

int ConsisteInscricaoEstadual(const char *numero, const char *uf);

typedef int (*ConsisteInscricaoEstadualFn)(const char *numero, const char *uf);

#ifdef __cplusplus
}
#endif

#endif

// Must not build: only the database layer sees libpq.
#include <libpq-fe.h>

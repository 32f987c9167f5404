-- The server clock the module reads with SYSDATE(). It wins over orafce's
-- because kavra comes first in the search path. A session may fix it
-- (kavra.sysdate) or shift it (kavra.clock_offset, an interval): tests of the
-- module's clock check do.
create function kavra.sysdate() returns timestamp(0)
  language sql stable as
$$
  select coalesce(nullif(current_setting('kavra.sysdate', true), '')::timestamp(0),
                  (statement_timestamp()::timestamp + coalesce(nullif(current_setting('kavra.clock_offset', true), '')::interval,
                                             interval '0'))::timestamp(0))
$$;

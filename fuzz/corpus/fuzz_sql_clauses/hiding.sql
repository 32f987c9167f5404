select 'where x order by y', $$ order by $$, E'\' where' from t /* a /* order by */ where */ where "order by" = 1 -- order by z
order /* x */ by a desc limit 5 offset 2 for update
-- A value as the purchasing texts show it: Brazilian digits ("1.234,56"),
-- whatever the server's locale.
create function kavra_mat.texto_valor(p_valor numeric, p_casas integer default 2) returns text
  language sql immutable set search_path = pg_catalog as
$$
  select translate(to_char(p_valor, 'FM999,999,999,999,990' || case when p_casas > 0 then '.' || repeat('0', p_casas) else '' end),
                   ',.', '.,')
$$;

-- An order's number as its texts name it: "2025/12".
create function kavra_mat.texto_ordem(p_ano numeric, p_numero numeric) returns text
  language sql immutable set search_path = pg_catalog as
$$ select p_ano::text || '/' || p_numero::text $$;

-- The change log of the registry's tables: one row per changed field.
--
-- Attach the one trigger function to a table with
--   create trigger <table>_log after insert or update or delete on <schema>.<table>
--     for each row execute function kavra.registra_log('<key column>' [, ...] [, '-<column not logged>' ...]);
-- Arguments name the key columns (their values, joined by ';', become
-- CHAVE_TABELA; without any, the primary key's columns are used). An argument
-- starting with '-' names a column that is never logged. Columns whose name
-- holds SENHA or PASSWORD are never logged either.
-- An insert logs every filled column (no old value), a delete every filled
-- column (no new value), an update every column whose value changed.

create sequence kavra.sq_parametro_log;

create table kavra.parametro_log (
  id_parametro_log  numeric(15) primary key default nextval('kavra.sq_parametro_log'),
  data_alteracao    timestamp(0) not null,
  usuario           varchar(128) not null,
  nome_tabela       varchar(100) not null,   -- 'KAVRA_FIN.CLIENTE'
  chave_tabela      varchar(200),
  nome_campo        varchar(128) not null,   -- upper case
  valor_anterior    text,
  valor_atual       text
);
create index parametro_log_data on kavra.parametro_log (data_alteracao);
create index parametro_log_tabela on kavra.parametro_log (nome_tabela, chave_tabela);

-- Only the trigger writes the log. The grants script gives the users every
-- table privilege afterwards, so row-level security is what keeps them out:
-- they may read every row, and no policy lets them insert, change or delete.
-- The trigger function runs as the table's owner, which the policies skip.
alter table kavra.parametro_log enable row level security;
create policy parametro_log_leitura on kavra.parametro_log for select using (true);

-- A column value of to_jsonb(row) as the text the history shows: dates in the
-- Brazilian form, binaries by their size only.
create function kavra.texto_log(p_valor jsonb, p_tipo oid) returns text
  language sql stable set search_path = pg_catalog as
$$
select case
         when p_valor is null or jsonb_typeof(p_valor) = 'null' then null
         when p_tipo = 'date'::regtype then to_char((p_valor #>> '{}')::date, 'DD/MM/YYYY')
         when p_tipo = 'timestamp'::regtype then to_char((p_valor #>> '{}')::timestamp, 'DD/MM/YYYY HH24:MI:SS')
         when p_tipo = 'timestamptz'::regtype then to_char((p_valor #>> '{}')::timestamptz, 'DD/MM/YYYY HH24:MI:SS')
         when p_tipo = 'bytea'::regtype then format('(binário, %s bytes)', (length(p_valor #>> '{}') - 2) / 2)
         else p_valor #>> '{}'
       end
$$;

create function kavra.registra_log() returns trigger
  language plpgsql security definer set search_path = kavra, oracle, pg_catalog, pg_temp as
$$
declare
  v_old      jsonb;
  v_new      jsonb;
  v_linha    jsonb;
  v_chaves   text[] := '{}';
  v_omitidas text[] := '{}';
  v_chave    text;
  v_arg      text;
  i          integer;
begin
  if tg_level <> 'ROW' or tg_when <> 'AFTER' then
    raise exception 'kavra.registra_log must be an AFTER ... FOR EACH ROW trigger (table %.%)',
      tg_table_schema, tg_table_name;
  end if;

  if tg_op <> 'INSERT' then
    v_old := to_jsonb(old);
  end if;
  if tg_op <> 'DELETE' then
    v_new := to_jsonb(new);
  end if;
  v_linha := coalesce(v_new, v_old);

  for i in 0 .. tg_nargs - 1 loop
    v_arg := lower(btrim(tg_argv[i]));
    if left(v_arg, 1) = '-' then
      v_omitidas := v_omitidas || btrim(substr(v_arg, 2));
    elsif v_arg <> '' then
      v_chaves := v_chaves || v_arg;
    end if;
  end loop;

  if cardinality(v_chaves) = 0 then
    select coalesce(array_agg(a.attname::text order by k.ord), '{}') into v_chaves
      from pg_index x
      cross join lateral unnest(x.indkey) with ordinality as k(attnum, ord)
      join pg_attribute a on a.attrelid = x.indrelid and a.attnum = k.attnum
     where x.indrelid = tg_relid and x.indisprimary;
  end if;

  select string_agg(coalesce(v_linha ->> c, ''), ';' order by o) into v_chave
    from unnest(v_chaves) with ordinality as t(c, o);

  insert into kavra.parametro_log
         (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
  select sysdate(), session_user, upper(tg_table_schema || '.' || tg_table_name), v_chave,
         upper(a.attname), kavra.texto_log(c.antes, tipo.base), kavra.texto_log(c.depois, tipo.base)
    from pg_attribute a
    join pg_type t on t.oid = a.atttypid
    cross join lateral (select case when t.typtype = 'd' then t.typbasetype else t.oid end as base) tipo
    cross join lateral (select nullif(v_old -> a.attname::text, 'null'::jsonb) as antes,
                               nullif(v_new -> a.attname::text, 'null'::jsonb) as depois) c
   where a.attrelid = tg_relid
     and a.attnum > 0
     and not a.attisdropped
     and upper(a.attname) not like '%SENHA%'
     and upper(a.attname) not like '%PASSWORD%'
     and lower(a.attname) <> all (v_omitidas)
     and c.antes is distinct from c.depois
   order by a.attnum;

  return null;
end
$$;

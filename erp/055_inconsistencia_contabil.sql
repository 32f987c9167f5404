-- On-line accounting stand-in and the accounting inconsistencies of a refused
-- operation.
--
-- The ERP's triggers call kavra_fis.ctb_online_verifica for the document they
-- post. When the accounting refuses it, the check raises an error whose text
-- carries "CTB_ONLINE"; that error aborts the operation's transaction, and the
-- rollback undoes every table write and every set_config of it. The session
-- then calls grava_inconsistencia, in a new transaction, to list what was
-- wrong, and zera_inconsistencia to clear it.
--
-- What survives the rollback:
--  * The refusals themselves are committed reference rows
--    (kavra_fis.ctb_online_pendencia): the open accounting problems of a
--    document, keyed by company, species and document key. They stand in for
--    the accounting's own rules; the administrator (or a test) writes them,
--    and while a document has any, the check refuses it.
--  * Which document this session was refused for is kept in the session's
--    currval of the sequence kavra_fis.sq_ctb_online_recusa: the check does
--    setval(..., id, true), which sets this session's currval and is never
--    rolled back. currval is per session, so concurrent refusals in other
--    sessions do not disturb it; the sequence's shared value means nothing.
--    0 (or no currval yet) means "nothing refused".
--
-- The recorded inconsistencies are session-private: the base table is keyed by
-- the backend's pid, the public name is a view over this session's rows, and
-- row-level security keeps direct access to the base table to the session's
-- rows too (the users get every table privilege from the grants script).
create schema if not exists pkg_inconsistencia_contabil;

create sequence kavra_fis.sq_ctb_online_pendencia;

create table kavra_fis.ctb_online_pendencia (
  id_pendencia    numeric(12) primary key default nextval('kavra_fis.sq_ctb_online_pendencia'),
  codigo_empresa  numeric(6) not null,
  especie         varchar(10) not null,
  chave           numeric(15) not null,
  data            date not null,
  documento       varchar(30),
  descricao_erro  varchar(4000) not null
);
create index ctb_online_pendencia_documento on kavra_fis.ctb_online_pendencia (codigo_empresa, especie, chave);

-- Users read the refusals but do not write them.
alter table kavra_fis.ctb_online_pendencia enable row level security;
create policy ctb_online_pendencia_leitura on kavra_fis.ctb_online_pendencia for select using (true);

create sequence kavra_fis.sq_ctb_online_recusa minvalue 0 start with 0;

create table kavra_fis.inconsistencia_contabilizacao_sessao (
  sessao          integer not null default pg_backend_pid(),
  codigo_empresa  numeric(6),
  data            date,
  chave           numeric(15),
  especie         varchar(10),
  documento       varchar(30),
  descricao_erro  varchar(4000)
);
create index inconsistencia_contabilizacao_sessao_ix on kavra_fis.inconsistencia_contabilizacao_sessao (sessao);

alter table kavra_fis.inconsistencia_contabilizacao_sessao enable row level security;
create policy inconsistencia_da_sessao on kavra_fis.inconsistencia_contabilizacao_sessao
  using (sessao = pg_backend_pid()) with check (sessao = pg_backend_pid());

-- security_barrier: a user's own function in a WHERE clause must not see the
-- other sessions' rows before the view's filter drops them.
create view kavra_fis.inconsistencia_contabilizacao with (security_barrier) as
  select codigo_empresa, data, chave, especie, documento, descricao_erro
    from kavra_fis.inconsistencia_contabilizacao_sessao
   where sessao = pg_backend_pid()
  with check option;

-- The refused document remembered by this session: the id of one of its
-- pending rows, or null.
create function kavra_fis.ctb_online_recusa() returns numeric
  language plpgsql volatile security definer set search_path = kavra_fis, pg_catalog, pg_temp as
$$
begin
  return nullif(currval('kavra_fis.sq_ctb_online_recusa'), 0);
exception
  when object_not_in_prerequisite_state then  -- no currval yet in this session
    return null;
end
$$;

-- The on-line accounting check for one document: refuses it while it has
-- pending accounting problems.
create function kavra_fis.ctb_online_verifica(p_codigo_empresa numeric, p_especie text, p_chave numeric)
  returns void
  language plpgsql volatile security definer set search_path = kavra_fis, pg_catalog, pg_temp as
$$
declare
  v_id   numeric;
  v_qtde integer;
begin
  select min(id_pendencia), count(*) into v_id, v_qtde
    from kavra_fis.ctb_online_pendencia
   where codigo_empresa = p_codigo_empresa
     and upper(especie) = upper(p_especie)
     and chave = p_chave;
  if v_qtde = 0 then
    return;
  end if;
  perform setval('kavra_fis.sq_ctb_online_recusa', v_id::bigint, true);
  raise exception using message = format(
    'ORA-20900: CTB_ONLINE - A contabilização on-line recusou a operação: %s inconsistência(s) no documento %s %s.',
    v_qtde, upper(p_especie), p_chave);
end
$$;

-- Records the inconsistencies of the operation this session last saw refused.
-- Also drops rows left behind by sessions that have ended, so a later backend
-- that gets the same pid never sees them.
create function pkg_inconsistencia_contabil.grava_inconsistencia() returns void
  language plpgsql volatile security definer set search_path = kavra_fis, pg_catalog, pg_temp as
$$
declare
  v_recusa numeric := kavra_fis.ctb_online_recusa();
begin
  delete from kavra_fis.inconsistencia_contabilizacao_sessao s
   where not exists (select 1 from pg_catalog.pg_stat_activity a where a.pid = s.sessao);
  if v_recusa is null then
    return;
  end if;
  insert into kavra_fis.inconsistencia_contabilizacao_sessao
         (sessao, codigo_empresa, data, chave, especie, documento, descricao_erro)
  select pg_backend_pid(), p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro
    from kavra_fis.ctb_online_pendencia r
    join kavra_fis.ctb_online_pendencia p
      on p.codigo_empresa = r.codigo_empresa and p.especie = r.especie and p.chave = r.chave
   where r.id_pendencia = v_recusa
   order by p.id_pendencia;
end
$$;

-- Forgets the refused operation and clears this session's recorded rows.
create function pkg_inconsistencia_contabil.zera_inconsistencia() returns void
  language plpgsql volatile security definer set search_path = kavra_fis, pg_catalog, pg_temp as
$$
begin
  perform setval('kavra_fis.sq_ctb_online_recusa', 0, true);
  delete from kavra_fis.inconsistencia_contabilizacao_sessao where sessao = pg_backend_pid();
end
$$;

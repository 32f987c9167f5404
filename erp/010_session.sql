-- Session rows written by the host and consumed by the module, and the
-- per-session state that the ERP keeps in its core package.

-- Each session sees and deletes only its own rows.
create table kavra.kavra_session_row (
  sessao  integer not null default pg_backend_pid(),
  name    varchar(200) not null,
  c_value varchar(4000),
  n_value numeric
);
create index kavra_session_row_sessao on kavra.kavra_session_row (sessao);

-- Row security keeps other sessions' rows out of reach also through the table.
alter table kavra.kavra_session_row enable row level security;
create policy kavra_session_row_own on kavra.kavra_session_row
  using (sessao = pg_backend_pid()) with check (sessao = pg_backend_pid());

create view kavra.kavra_session with (security_barrier) as
  select name, c_value, n_value
    from kavra.kavra_session_row
   where sessao = pg_backend_pid();

-- Which user may work with which company.
create table kavra.usuario_empresa (
  username       varchar(128) not null,
  codigo_empresa numeric(6) not null,
  primary key (username, codigo_empresa)
);

create function pkg_kavra.get_empresa() returns numeric
  language sql stable as
$$ select nullif(current_setting('kavra.empresa', true), '')::numeric $$;

create function pkg_kavra.set_empresa(p_empresa numeric) returns void
  language sql as
$$ select set_config('kavra.empresa', p_empresa::text, false) $$;

-- Insert, update and delete restrictions of the session: 1 forbids.
create function pkg_kavra.get_no_insert() returns numeric
  language sql stable as
$$ select coalesce(nullif(current_setting('kavra.no_insert', true), '')::numeric, 0) $$;
create function pkg_kavra.get_no_update() returns numeric
  language sql stable as
$$ select coalesce(nullif(current_setting('kavra.no_update', true), '')::numeric, 0) $$;
create function pkg_kavra.get_no_delete() returns numeric
  language sql stable as
$$ select coalesce(nullif(current_setting('kavra.no_delete', true), '')::numeric, 0) $$;

create function pkg_kavra.set_no_insert(p_flag numeric) returns void
  language sql as $$ select set_config('kavra.no_insert', p_flag::text, false) $$;
create function pkg_kavra.set_no_update(p_flag numeric) returns void
  language sql as $$ select set_config('kavra.no_update', p_flag::text, false) $$;
create function pkg_kavra.set_no_delete(p_flag numeric) returns void
  language sql as $$ select set_config('kavra.no_delete', p_flag::text, false) $$;

-- 1 when the session's user may work with the company.
create function kavra.permissao_empresa(p_empresa numeric) returns numeric
  language sql stable security definer set search_path = kavra, pg_catalog as
$$ select case when exists (select 1 from kavra.usuario_empresa
                             where username = session_user and codigo_empresa = p_empresa)
               then 1 else 0 end::numeric $$;

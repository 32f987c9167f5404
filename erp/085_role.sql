-- The role password that a module connecting by itself gives to enable the
-- role KAVRA_USER. PostgreSQL has no password-protected roles, so the check is
-- a function; on success it marks the role enabled for the session in a
-- setting. It does not SET ROLE: that would change USER, which the ERP's
-- routines and tables rely on.
create extension if not exists pgcrypto with schema public;

-- Only bcrypt hashes are kept. The grants script gives the users select on
-- every table, so row-level security with no policy is what hides the rows;
-- habilita_role reads them as the owner.
create table kavra.role_senha (
  role        varchar(128) primary key,     -- lower case, as in pg_roles
  senha_hash  text not null
);
alter table kavra.role_senha enable row level security;

insert into kavra.role_senha (role, senha_hash)
values ('kavra_user', crypt(:'kavra_user_role_password', gen_salt('bf')));

-- A granted role without a row here needs no password, as in the ERP.
create function kavra.habilita_role(p_role text, p_senha text) returns void
  language plpgsql volatile security definer set search_path = kavra, public, pg_catalog, pg_temp as
$$
declare
  v_role text := lower(btrim(p_role));
  v_hash text;
begin
  if v_role is null or v_role = ''
     or not exists (select 1 from pg_catalog.pg_roles where rolname = v_role)
     or not pg_has_role(session_user, v_role, 'MEMBER') then
    raise exception using message =
      format('ORA-01924: a role %s não foi concedida ou não existe', upper(coalesce(p_role, '')));
  end if;

  select senha_hash into v_hash from kavra.role_senha where role = v_role;
  if found and (p_senha is null or p_senha = '' or crypt(p_senha, v_hash) <> v_hash) then
    raise exception using message =
      format('ORA-01979: senha inválida ou ausente para a role %s', upper(v_role));
  end if;

  perform set_config('kavra.role_' || v_role, 'S', false);
end
$$;

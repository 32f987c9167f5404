-- Schemas of the ERP's owners, Oracle compatibility and the search path.
create extension if not exists orafce;

create schema if not exists kavra;
create schema if not exists kavra_mat;
create schema if not exists kavra_ven;
create schema if not exists kavra_fin;
create schema if not exists kavra_fis;
create schema if not exists kavra_rh;
create schema if not exists kavra_ger;
create schema if not exists kavra_agr;
create schema if not exists kavra_pec;
create schema if not exists kavra_pdv;
create schema if not exists kavra_nfe;
create schema if not exists kavra_coop;
create schema if not exists kavra_fro;
create schema if not exists sys;

-- ERP packages: one schema per package.
create schema if not exists pkg_kavra;
create schema if not exists pkg_erro;

-- kavra comes before oracle so that the stand-in's own SYSDATE() wins.
select format('alter database %I set search_path = kavra, public, oracle', current_database()) \gexec
set search_path = kavra, public, oracle;

-- The role that carries the module's rights; granted to every ERP user.
select 'create role kavra_user nologin'
 where not exists (select 1 from pg_roles where rolname = 'kavra_user') \gexec

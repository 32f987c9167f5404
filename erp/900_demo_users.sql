-- Demo users: upper-case login roles, lower-case passwords (from demo.conf).
select format('create role %I login', u)
  from unnest(array['APROVADOR', 'CADASTRO', 'ADMIN']) u
 where not exists (select 1 from pg_roles where rolname = u) \gexec

select format('alter role %I password %L', 'APROVADOR', :'aprovador_password') \gexec
select format('alter role %I password %L', 'CADASTRO', :'cadastro_password') \gexec
select format('alter role %I password %L', 'ADMIN', :'admin_password') \gexec

grant kavra_user to "APROVADOR", "CADASTRO", "ADMIN";

insert into kavra.usuario_empresa (username, codigo_empresa) values
  ('APROVADOR', 1), ('APROVADOR', 2),
  ('CADASTRO', 1), ('CADASTRO', 2), ('CADASTRO', 3),
  ('ADMIN', 1), ('ADMIN', 2), ('ADMIN', 3),
  ('CADASTRO', 4), ('CADASTRO', 5), ('ADMIN', 4), ('ADMIN', 5);

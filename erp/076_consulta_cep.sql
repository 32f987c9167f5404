-- What the postal-code look-up needs besides the city and postal-code tables.

-- One city per state and name: the look-up finds cities so, and a second
-- session adding the same city at the same moment runs into this key and
-- takes the first one's.
create unique index cidade_uf_descricao_uk on kavra_fin.cidade (uf, descricao);
-- The tax-registry look-up finds cities by their statistics-office code.
create index cidade_municipio_ibge on kavra_fin.cidade (codigo_municipio_ibge, uf);

-- The calling session as the postal-code service records it, in place of the
-- session context the ERP reads elsewhere: server, client, database, the
-- operating-system user the module passes and the database user. No secret.
create function kavra.descricao_sessao(p_usuario_so text) returns text
  language sql stable as
$$
  select concat('SR:', coalesce(host(inet_server_addr()), 'local'),
                ' CL:', coalesce(host(inet_client_addr()), 'local'),
                ' DB:', current_database(),
                ' U:', p_usuario_so,
                ' UC:', session_user)
$$;

-- Turns the raw text of a database error into a message for the user.
-- Unknown texts come back unchanged.
create function pkg_erro.mensagem_erro(p_texto text) returns text
  language plpgsql stable as
$$
declare
  m text[];
begin
  if p_texto is null then
    return null;
  end if;

  -- Messages raised by the ERP's own routines: "ORA-20nnn: text".
  m := regexp_match(p_texto, 'ORA-20[0-9]{3}: *([^\n]*)');
  if m is not null then
    return m[1];
  end if;

  m := regexp_match(p_texto, 'duplicate key value violates unique constraint "([^"]+)"');
  if m is not null then
    return 'Registro duplicado: já existe um registro com estes dados (' || upper(m[1]) || ').';
  end if;

  m := regexp_match(p_texto, 'update or delete on table "([^"]+)" violates foreign key constraint "([^"]+)" on table "([^"]+)"');
  if m is not null then
    return 'Este registro não pode ser excluído ou alterado, pois existem registros dependentes dele (' || upper(m[3]) || ').';
  end if;

  m := regexp_match(p_texto, 'violates foreign key constraint "([^"]+)"');
  if m is not null then
    return 'O registro referenciado não existe (' || upper(m[1]) || ').';
  end if;

  m := regexp_match(p_texto, 'null value in column "([^"]+)"');
  if m is not null then
    return 'O campo ' || upper(m[1]) || ' é de preenchimento obrigatório.';
  end if;

  m := regexp_match(p_texto, 'violates check constraint "([^"]+)"');
  if m is not null then
    return 'O valor informado não é permitido (' || upper(m[1]) || ').';
  end if;

  if p_texto ~ 'permission denied' then
    return 'Usuário sem permissão para executar esta operação.';
  end if;

  -- A row another session holds: waited for up to the module's limit, or not at all.
  if p_texto ~ 'canceling statement due to lock timeout' or p_texto ~ 'could not obtain lock on row' then
    return 'O registro está em uso por outro usuário. Tente novamente em instantes.';
  end if;

  if p_texto ~ 'canceling statement due to (user request|statement timeout)' then
    return 'A operação foi interrompida antes de terminar: nada foi gravado.';
  end if;

  return p_texto;
end
$$;

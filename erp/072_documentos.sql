-- Brazilian tax numbers: the CNPJ check and the formatted texts of CPF and CNPJ.

-- 'S' when the text is a CNPJ, 'N' otherwise, by the same rule as the
-- screens' validator: digits, blanks, '.', '/' and '-' only; 14 significant
-- characters, the first twelve digits or capital letters (the alphanumeric
-- CNPJ), each counting as its character code minus 48; the last two the
-- modulus-11 check digits. An empty number is no CNPJ.
create function kavra_mat.cnpj(p_cnpj text) returns varchar
  language plpgsql immutable as
$$
declare
  v_chars   text;
  v_pesos1  integer[] := '{5,4,3,2,9,8,7,6,5,4,3,2}';
  v_pesos2  integer[] := '{6,5,4,3,2,9,8,7,6,5,4,3,2}';
  v_soma    integer;
  v_digito  integer;
begin
  if p_cnpj is null or p_cnpj ~ '[^0-9A-Z ./-]' then
    return 'N';
  end if;
  v_chars := translate(p_cnpj, ' ./-', '');
  if length(v_chars) <> 14 or substr(v_chars, 13) !~ '^[0-9]{2}$' then
    return 'N';
  end if;
  for d in 1 .. 2 loop
    v_soma := 0;
    for i in 1 .. 11 + d loop
      v_soma := v_soma + (ascii(substr(v_chars, i, 1)) - 48)
                         * case d when 1 then v_pesos1[i] else v_pesos2[i] end;
    end loop;
    v_digito := case when v_soma % 11 < 2 then 0 else 11 - v_soma % 11 end;
    if v_digito <> ascii(substr(v_chars, 12 + d, 1)) - 48 then
      return 'N';
    end if;
  end loop;
  return 'S';
end
$$;

-- "12.345.678/0001-95" from the 14 characters of a CNPJ however it was typed;
-- any other text comes back as it was.
create function kavra.formata_cnpj(p_cnpj text) returns varchar
  language sql immutable as
$$
select case when length(c) = 14
            then substr(c, 1, 2) || '.' || substr(c, 3, 3) || '.' || substr(c, 6, 3) || '/'
                 || substr(c, 9, 4) || '-' || substr(c, 13, 2)
            else p_cnpj end
  from (select regexp_replace(upper(p_cnpj), '[^0-9A-Z]', '', 'g') as c) t
$$;

-- "123.456.789-09" from the 11 digits of a CPF; any other text as it was.
create function kavra.formata_cpf(p_cpf text) returns varchar
  language sql immutable as
$$
select case when length(c) = 11
            then substr(c, 1, 3) || '.' || substr(c, 4, 3) || '.' || substr(c, 7, 3) || '-' || substr(c, 10, 2)
            else p_cpf end
  from (select regexp_replace(p_cpf, '[^0-9]', '', 'g') as c) t
$$;

SET TERM ^ ;
create procedure P as begin /* ; */ exit; end^
SET TERM ; ^
insert into T values ('a;''b'); -- tail ;
COMMIT WORK;

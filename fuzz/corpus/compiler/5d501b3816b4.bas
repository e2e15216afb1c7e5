X=NOT(A)
X=!(A)

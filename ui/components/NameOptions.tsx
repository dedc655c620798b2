// The options of a select whose values are the names it shows (categories, stores).
export function NameOptions(props: { names: readonly string[] }) {
  return (
    <>
      {props.names.map((name) => (
        <option key={name} value={name}>
          {name}
        </option>
      ))}
    </>
  );
}

// A page's own data could not be loaded: the failure, where the data would be.
export function LoadFailure(props: { text: string }) {
  return (
    <p class="load-failure" role="alert">
      {props.text}
    </p>
  );
}
